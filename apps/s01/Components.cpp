/*
 * Joins the bitmap symbols of a drawing into parts by their reference, and words the place of a
 * symbol for warnings. While collecting, `byReference` maps a reference to its index in
 * `components`; the final sort moves the entries, so these indexes must not be used after it.
 */
#include "Components.h"
#include "NaturalOrder.h"
#include "records/Bitmap.h"
#include "toolkit/Cp1252.h"
#include <algorithm>
#include <map>

namespace s01 {

QString SymbolPlace(const records::Bitmap& symbol)
{
    core::Rect body;
    symbol.Extent(body);
    const QString name = symbol.ReferenceText().empty() ? QStringLiteral("the symbol")
                                                        : tk::FromCp1252(symbol.DesignationText());
    return QStringLiteral("%1 at (%2, %3)").arg(name).arg(body.left).arg(body.top);
}

std::vector<Component> CollectComponents(const std::vector<const records::Bitmap*>& symbols, QStringList& warnings)
{
    std::vector<Component> components;
    std::map<std::string, std::size_t> byReference;
    for (const records::Bitmap* symbol : symbols) {
        const std::string reference = symbol->ReferenceText();
        if (reference.empty()) {
            warnings << QStringLiteral("%1 has no designation and is left out").arg(SymbolPlace(*symbol));
            continue;
        }
        // emplace() inserts nothing when the reference is known and gives the earlier entry
        // instead. For R10, R2, R10 the first two get indexes 0 and 1, and the third finds 0 and
        // adds its unit there; the sort then puts R2 first.
        const auto [found, isNew] = byReference.emplace(reference, components.size());
        if (isNew) {
            components.push_back(Component{reference, symbol->ValueText(), symbol->PackageText(), {symbol}});
            continue;
        }
        Component& component = components[found->second];
        // A unit that differs still joins the part, so its pins are not lost.
        if (symbol->ValueText() != component.value || symbol->PackageText() != component.package) {
            warnings << QStringLiteral("%1 has the value '%2' and package '%3'; its first unit's '%4' and '%5' are kept")
                            .arg(SymbolPlace(*symbol), tk::FromCp1252(symbol->ValueText()),
                                 tk::FromCp1252(symbol->PackageText()), tk::FromCp1252(component.value),
                                 tk::FromCp1252(component.package));
        }
        component.units.push_back(symbol);
    }
    std::sort(components.begin(), components.end(),
              [](const Component& a, const Component& b) { return NaturalLess(a.reference, b.reference); });
    return components;
}

} // namespace s01
