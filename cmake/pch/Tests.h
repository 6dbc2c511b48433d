// Precompiled for the test binaries: Widgets.h and GoogleTest.
#pragma once
#include "Widgets.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
