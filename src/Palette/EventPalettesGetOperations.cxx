#include "EventPalettesGetOperations.h"

#include "EventManager.h"
#include "PaletteBase.h"

using namespace pelio;

EventPalettesGetOperations::EventPalettesGetOperations(const Operation operation)
    : Event(EventTypeEnum::EVENT_PALETTES_GET_OPERATION), m_operation(operation)
{
}

EventPalettesGetOperations::~EventPalettesGetOperations() = default;

void EventPalettesGetOperations::addPalette(const PaletteBase* palette)
{
    m_palettes.push_back(palette);
}

void EventPalettesGetOperations::send(EventPalettesGetOperations& event)
{
    // Without an event manager there is no owner to answer.
    EventManager* manager = EventManager::get();
    if (manager != nullptr) {
        manager->sendEvent(event.getPointer());
    }
}

std::vector<const PaletteBase*> EventPalettesGetOperations::getAllPalettes(const SortingType sortingType,
                                                                           const bool keepLegacyPalettes,
                                                                           const bool keepNewPalettes)
{
    EventPalettesGetOperations event(Operation::GET_ALL_PALETTES);
    send(event);

    std::vector<const PaletteBase*> newPalettes;
    std::vector<const PaletteBase*> legacyPalettes;
    for (const PaletteBase* p : event.m_palettes) {
        if (p == nullptr) {
            continue;
        }
        switch (p->getPaletteDesignType()) {
        case PaletteDesignTypeEnum::PALETTE_DESIGN_NEW:
            if (keepNewPalettes) {
                newPalettes.push_back(p);
            }
            break;
        case PaletteDesignTypeEnum::PALETTE_DESIGN_LEGACY:
            if (keepLegacyPalettes) {
                legacyPalettes.push_back(p);
            }
            break;
        }
    }
    if (sortingType == SortingType::SORTED_BY_NAME) {
        PaletteBase::sortByName(newPalettes);
        PaletteBase::sortByName(legacyPalettes);
    }
    newPalettes.insert(newPalettes.end(), legacyPalettes.begin(), legacyPalettes.end());
    return newPalettes;
}

std::vector<const PaletteBase*> EventPalettesGetOperations::getAllPaletteTypesSortedByName()
{
    return getAllPalettes(SortingType::SORTED_BY_NAME, true, true);
}

std::vector<const PaletteBase*> EventPalettesGetOperations::getAllPaletteTypesDefaultOrder()
{
    return getAllPalettes(SortingType::DEFAULT_ORDER, true, true);
}

std::vector<const PaletteNew*> EventPalettesGetOperations::getAllPaletteNewSortedByName()
{
    std::vector<const PaletteNew*> result;
    for (const PaletteBase* p : getAllPalettes(SortingType::SORTED_BY_NAME, false, true)) {
        const PaletteNew* pn = p->castToPaletteNew();
        if (pn != nullptr) {
            result.push_back(pn);
        }
    }
    return result;
}

const PaletteBase* EventPalettesGetOperations::getPaletteWithName(const AString& paletteName)
{
    EventPalettesGetOperations event(Operation::GET_PALETTE_WITH_NAME);
    event.m_paletteName = paletteName;
    send(event);
    if (event.m_palettes.size() == 1) {
        return event.m_palettes[0];
    }
    return nullptr;
}
