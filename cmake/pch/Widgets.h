// Precompiled for the windows and the programs that show them: Gui.h and the widgets they use.
#pragma once
#include "Gui.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QWidget>
