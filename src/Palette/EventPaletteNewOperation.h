#pragma once

#include <vector>

#include "Event.h"
#include "FunctionResult.h"
#include "PaletteNew.h"

namespace pelio {

class PaletteBase;

/// Operations on the user's ranged palettes, answered by the palette owner.
class EventPaletteNewOperation : public Event
{
public:
    enum class Operation
    {
        ADD = 0,
        DELETE = 1,
        GET_PALETTE_WITH_NAME = 2,
        GET_USER_PALETTES = 3,
        NEW_PALETTE = 4,
        PALETTES_CHANGED = 5,
        READ_PALETTE = 6,
        RENAME = 7,
        UPDATE = 8
    };

    explicit EventPaletteNewOperation(const Operation operation);
    ~EventPaletteNewOperation() override;

    static const PaletteNew* getPaletteWithName(const AString& name);
    static FunctionResultValue<std::vector<const PaletteNew*>> getUserPalettes();
    static FunctionResult addPalette(PaletteNew* palette);
    static FunctionResultValue<const PaletteNew*> readPalette(const AString& filename);
    static FunctionResultValue<const PaletteNew*> createNewPalette(const AString& name,
                                                                   const int32_t numberOfPositiveControlPoints,
                                                                   const int32_t numberOfNegativeControlPoints);
    static FunctionResultValue<const PaletteNew*> copyPalette(const PaletteBase* palette, const AString& newName);
    static FunctionResult deletePalette(const PaletteNew* palette);
    static FunctionResult renamePalette(const PaletteNew* palette, const AString& newName);
    static FunctionResult updatePalette(const PaletteNew* palette,
                                        const std::vector<PaletteNew::ScalarColor>& positiveMapping,
                                        const std::vector<PaletteNew::ScalarColor>& negativeMapping,
                                        const PaletteNew::ScalarColor& zeroColor);
    static void sendPalettesChangedNotification();

    Operation getOperation() const { return m_operation; }

    const std::vector<const PaletteNew*>& getPalettes() const { return m_palettes; }
    void setPalettes(const std::vector<const PaletteNew*>& palettes) { m_palettes = palettes; }

    AString getPaletteName() const { return m_paletteName; }
    void setPaletteName(const AString& name) { m_paletteName = name; }

    AString getFileName() const { return m_fileName; }
    void setFileName(const AString& fileName) { m_fileName = fileName; }

    void getNewPaletteInfo(AString& nameOut, int32_t& numberOfPositiveControlPointsOut,
                           int32_t& numberOfNegativeControlPointsOut) const;
    void setNewPaletteInfo(const AString& name, const int32_t numberOfPositiveControlPoints,
                           const int32_t numberOfNegativeControlPoints);

    void getUpdateMappings(std::vector<PaletteNew::ScalarColor>& positiveMappingOut,
                           std::vector<PaletteNew::ScalarColor>& negativeMappingOut,
                           PaletteNew::ScalarColor& zeroColorOut) const;
    void setUpdateMappings(const std::vector<PaletteNew::ScalarColor>& positiveMapping,
                           const std::vector<PaletteNew::ScalarColor>& negativeMapping,
                           const PaletteNew::ScalarColor& zeroColor);

private:
    static FunctionResult errorFlagResult(const EventPaletteNewOperation& event);
    static FunctionResultValue<const PaletteNew*> firstPaletteResult(const EventPaletteNewOperation& event,
                                                                     const AString& defaultMessage);

    Operation m_operation;
    std::vector<const PaletteNew*> m_palettes;
    AString m_paletteName;
    int32_t m_numberOfPositiveControlPoints = 0;
    int32_t m_numberOfNegativeControlPoints = 0;
    std::vector<PaletteNew::ScalarColor> m_positiveMapping;
    std::vector<PaletteNew::ScalarColor> m_negativeMapping;
    PaletteNew::ScalarColor m_zeroColor;
    AString m_fileName;
};

} // namespace pelio
