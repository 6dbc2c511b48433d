#pragma once
#include "LargeDrawing.h"
#include "core/ObjectList.h"
#include "records/Header.h"
#include <QSize>
#include <QString>

namespace bench {

// The file of the named drawing (see RecipeNamed), generated once per run into
// $S01_BENCH_DIR, or a temporary directory when that is not set.
QString DrawingFile(const QString& name);
// A drawing file of `recipe` named `name`, generated once like the named ones.
QString DrawingFile(const QString& name, const DrawingRecipe& recipe);

// Loads the drawing at `path` as the viewer does, its messages dropped; its headers keep
// `page`, which must outlive `objects`' contents.
void LoadInto(records::PageState& page, core::ObjectList& objects, const QString& path);

// The A0 page of the generated drawings.
QSize A0Page();

} // namespace bench
