#pragma once

#include <memory>
#include <set>
#include <vector>

#include "FunctionResult.h"
#include "PaletteNew.h"
#include "PelioObject.h"

namespace pelio {

/// Owns a named set of ranged palettes with unique names.
class PaletteNewGroup : public PelioObject
{
public:
    enum class GroupType
    {
        STANDARD = 0,
        USER_CUSTOM = 1
    };

    struct PaletteNewCompare
    {
        bool operator()(const std::unique_ptr<PaletteNew>& a, const std::unique_ptr<PaletteNew>& b) const;
    };

    struct PaletteNewPointerCompare
    {
        bool operator()(const PaletteNew* a, const PaletteNew* b) const;
    };

    explicit PaletteNewGroup(const GroupType groupType);
    PaletteNewGroup(const PaletteNewGroup&) = delete;
    PaletteNewGroup& operator=(const PaletteNewGroup&) = delete;
    ~PaletteNewGroup() override;

    AString toString() const override;

    GroupType getGroupType() const { return m_groupType; }
    AString getGroupName() const { return m_groupName; }
    bool isEditable() const { return m_editableFlag; }
    void setEditable(const bool editable) { m_editableFlag = editable; }

    FunctionResult addPalette(PaletteNew* palette);
    FunctionResultValue<PaletteNew*> addNewPalette(const AString& name, const int32_t numberOfPositiveControlPoints,
                                                   const int32_t numberOfNegativeControlPoints);
    bool hasPaletteWithName(const AString& name) const;
    void getPalettes(std::vector<PaletteNew*>& palettesOut) const;
    void getPalettes(std::vector<const PaletteNew*>& palettesOut) const;
    FunctionResultValue<PaletteNew*> getPaletteWithName(const AString& name) const;
    FunctionResult renamePalette(const PaletteNew* palette, const AString& newName);
    FunctionResult removePalette(const PaletteNew* palette);
    FunctionResult updatePalette(const PaletteNew* palette, const std::vector<PaletteNew::ScalarColor>& positiveMapping,
                                 const std::vector<PaletteNew::ScalarColor>& negativeMapping,
                                 const PaletteNew::ScalarColor& zeroColor);
    void addExamplePalettes();

private:
    using PaletteSet = std::set<std::unique_ptr<PaletteNew>, PaletteNewCompare>;

    PaletteSet::iterator findPalette(const PaletteNew* palette);

    GroupType m_groupType;
    AString m_groupName;
    bool m_editableFlag = true;
    PaletteSet m_palettes;
};

} // namespace pelio
