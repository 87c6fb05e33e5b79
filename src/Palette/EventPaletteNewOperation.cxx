#include "EventPaletteNewOperation.h"

#include <memory>

#include "EventManager.h"
#include "Palette.h"

using namespace pelio;

EventPaletteNewOperation::EventPaletteNewOperation(const Operation operation)
    : Event(EventTypeEnum::EVENT_PALETTE_NEW_OPERATION), m_operation(operation)
{
}

EventPaletteNewOperation::~EventPaletteNewOperation() = default;

void EventPaletteNewOperation::getNewPaletteInfo(AString& nameOut, int32_t& numberOfPositiveControlPointsOut,
                                                 int32_t& numberOfNegativeControlPointsOut) const
{
    nameOut = m_paletteName;
    numberOfPositiveControlPointsOut = m_numberOfPositiveControlPoints;
    numberOfNegativeControlPointsOut = m_numberOfNegativeControlPoints;
}

void EventPaletteNewOperation::setNewPaletteInfo(const AString& name, const int32_t numberOfPositiveControlPoints,
                                                 const int32_t numberOfNegativeControlPoints)
{
    m_paletteName = name;
    m_numberOfPositiveControlPoints = numberOfPositiveControlPoints;
    m_numberOfNegativeControlPoints = numberOfNegativeControlPoints;
}

void EventPaletteNewOperation::getUpdateMappings(std::vector<PaletteNew::ScalarColor>& positiveMappingOut,
                                                 std::vector<PaletteNew::ScalarColor>& negativeMappingOut,
                                                 PaletteNew::ScalarColor& zeroColorOut) const
{
    positiveMappingOut = m_positiveMapping;
    negativeMappingOut = m_negativeMapping;
    zeroColorOut = m_zeroColor;
}

void EventPaletteNewOperation::setUpdateMappings(const std::vector<PaletteNew::ScalarColor>& positiveMapping,
                                                 const std::vector<PaletteNew::ScalarColor>& negativeMapping,
                                                 const PaletteNew::ScalarColor& zeroColor)
{
    m_positiveMapping = positiveMapping;
    m_negativeMapping = negativeMapping;
    m_zeroColor = zeroColor;
}

FunctionResult EventPaletteNewOperation::errorFlagResult(const EventPaletteNewOperation& event)
{
    if (event.isError()) {
        return FunctionResult(event.getErrorMessage(), false);
    }
    return FunctionResult::ok();
}

FunctionResultValue<const PaletteNew*>
EventPaletteNewOperation::firstPaletteResult(const EventPaletteNewOperation& event, const AString& defaultMessage)
{
    if (!event.m_palettes.empty()) {
        return FunctionResultValue<const PaletteNew*>(event.m_palettes.front(), AString(), true);
    }
    AString message = event.getErrorMessage();
    if (message.isEmpty()) {
        message = defaultMessage;
    }
    return FunctionResultValue<const PaletteNew*>(nullptr, message, false);
}

const PaletteNew* EventPaletteNewOperation::getPaletteWithName(const AString& name)
{
    EventPaletteNewOperation event(Operation::GET_PALETTE_WITH_NAME);
    event.m_paletteName = name;
    EventManager::get()->sendEvent(event.getPointer());
    return event.m_palettes.empty() ? nullptr : event.m_palettes.front();
}

FunctionResultValue<std::vector<const PaletteNew*>> EventPaletteNewOperation::getUserPalettes()
{
    EventPaletteNewOperation event(Operation::GET_USER_PALETTES);
    EventManager::get()->sendEvent(event.getPointer());
    return FunctionResultValue<std::vector<const PaletteNew*>>(event.m_palettes, AString(), true);
}

FunctionResult EventPaletteNewOperation::addPalette(PaletteNew* palette)
{
    EventPaletteNewOperation event(Operation::ADD);
    event.m_palettes.push_back(palette);
    EventManager::get()->sendEvent(event.getPointer());
    const AString message = event.getErrorMessage();
    return FunctionResult(message, message.isEmpty());
}

FunctionResultValue<const PaletteNew*> EventPaletteNewOperation::readPalette(const AString& filename)
{
    EventPaletteNewOperation event(Operation::READ_PALETTE);
    event.m_fileName = filename;
    EventManager::get()->sendEvent(event.getPointer());
    return firstPaletteResult(event, "Failed to read palette.");
}

FunctionResultValue<const PaletteNew*>
EventPaletteNewOperation::createNewPalette(const AString& name, const int32_t numberOfPositiveControlPoints,
                                           const int32_t numberOfNegativeControlPoints)
{
    EventPaletteNewOperation event(Operation::NEW_PALETTE);
    event.setNewPaletteInfo(name, numberOfPositiveControlPoints, numberOfNegativeControlPoints);
    EventManager::get()->sendEvent(event.getPointer());
    return firstPaletteResult(event, "Failed to create a new palette.");
}

FunctionResultValue<const PaletteNew*> EventPaletteNewOperation::copyPalette(const PaletteBase* palette,
                                                                             const AString& newName)
{
    if (palette == nullptr) {
        return FunctionResultValue<const PaletteNew*>(nullptr, "Palette for copying is NULL", false);
    }
    std::unique_ptr<PaletteNew> copy;
    if (const PaletteNew* paletteNew = palette->castToPaletteNew()) {
        copy = std::make_unique<PaletteNew>(*paletteNew);
    } else if (const Palette* legacy = palette->castToPalette()) {
        AString conversionText;
        copy.reset(PaletteNew::createFromPalette(legacy, conversionText));
    }
    if (!copy) {
        return FunctionResultValue<const PaletteNew*>(nullptr, "Palette for copying is not a known palette type",
                                                      false);
    }
    copy->setName(newName);
    const FunctionResult result = addPalette(copy.get());
    if (result.isError()) {
        // Nobody took the copy, so handing it out would leak it
        return FunctionResultValue<const PaletteNew*>(nullptr, result.getErrorMessage(), false);
    }
    return FunctionResultValue<const PaletteNew*>(copy.release(), AString(), true);
}

FunctionResult EventPaletteNewOperation::deletePalette(const PaletteNew* palette)
{
    EventPaletteNewOperation event(Operation::DELETE);
    event.m_palettes.push_back(palette);
    EventManager::get()->sendEvent(event.getPointer());
    return errorFlagResult(event);
}

FunctionResult EventPaletteNewOperation::renamePalette(const PaletteNew* palette, const AString& newName)
{
    EventPaletteNewOperation event(Operation::RENAME);
    event.m_palettes.push_back(palette);
    event.m_paletteName = newName;
    EventManager::get()->sendEvent(event.getPointer());
    return errorFlagResult(event);
}

FunctionResult EventPaletteNewOperation::updatePalette(const PaletteNew* palette,
                                                       const std::vector<PaletteNew::ScalarColor>& positiveMapping,
                                                       const std::vector<PaletteNew::ScalarColor>& negativeMapping,
                                                       const PaletteNew::ScalarColor& zeroColor)
{
    EventPaletteNewOperation event(Operation::UPDATE);
    event.m_palettes.push_back(palette);
    event.setUpdateMappings(positiveMapping, negativeMapping, zeroColor);
    EventManager::get()->sendEvent(event.getPointer());
    return errorFlagResult(event);
}

void EventPaletteNewOperation::sendPalettesChangedNotification()
{
    EventPaletteNewOperation event(Operation::PALETTES_CHANGED);
    EventManager::get()->sendEvent(event.getPointer());
}
