#pragma once

#include <vector>

#include "Event.h"

namespace pelio {

class PaletteBase;
class PaletteNew;

/// Asks the palette owner for all palettes or for one palette by name.
/// Palettes carried belong to the owner.
class EventPalettesGetOperations : public Event
{
public:
    enum class Operation
    {
        GET_ALL_PALETTES,
        GET_PALETTE_WITH_NAME
    };

    enum class SortingType
    {
        DEFAULT_ORDER,
        SORTED_BY_NAME
    };

    static std::vector<const PaletteBase*> getAllPalettes(const SortingType sortingType, const bool keepLegacyPalettes,
                                                          const bool keepNewPalettes);
    static std::vector<const PaletteBase*> getAllPaletteTypesSortedByName();
    static std::vector<const PaletteBase*> getAllPaletteTypesDefaultOrder();
    static std::vector<const PaletteNew*> getAllPaletteNewSortedByName();
    /// Null when no palette, or more than one, answers to the name.
    static const PaletteBase* getPaletteWithName(const AString& paletteName);

    ~EventPalettesGetOperations() override;

    Operation getOperation() const { return m_operation; }
    AString getPaletteName() const { return m_paletteName; }
    void addPalette(const PaletteBase* palette);

private:
    explicit EventPalettesGetOperations(const Operation operation);

    static void send(EventPalettesGetOperations& event);

    Operation m_operation;
    std::vector<const PaletteBase*> m_palettes;
    AString m_paletteName;
};

} // namespace pelio
