#pragma once

#include <cstdint>
#include <limits>

#include "AString.h"
#include "PelioObject.h"
#include "TracksModificationInterface.h"

namespace pelio {

class GiftiLabelTable;
class GroupAndNameHierarchyItem;

/// One entry of a label table: key, name, RGBA colour (0 to 1), a location, a scratch count and the
/// node that shows the label in a class/name selection tree (not owned).
class GiftiLabel : public PelioObject, public TracksModificationInterface
{
public:
    /// No key; handed to GiftiLabelTable::insertLabel it asks for any unused key.
    static constexpr int32_t s_invalidLabelKey = std::numeric_limits<int32_t>::min();

    explicit GiftiLabel(const int32_t key);
    GiftiLabel(const int32_t key, const AString& name);
    GiftiLabel(const int32_t key, const AString& name, const float red, const float green, const float blue,
               const float alpha);
    GiftiLabel(const int32_t key, const AString& name, const float red, const float green, const float blue,
               const float alpha, const float x, const float y, const float z);
    GiftiLabel(const int32_t key, const AString& name, const double red, const double green, const double blue,
               const double alpha);
    GiftiLabel(const int32_t key, const AString& name, const float rgba[4]);
    GiftiLabel(const int32_t key, const AString& name, const int32_t red, const int32_t green, const int32_t blue,
               const int32_t alpha);
    GiftiLabel(const int32_t key, const AString& name, const int32_t rgba[4]);
    GiftiLabel(const GiftiLabel& gl);
    GiftiLabel& operator=(const GiftiLabel& gl);
    ~GiftiLabel() override;

    AString toString() const override;
    void setModified() override;
    void clearModified() override;
    bool isModified() const override;

    int32_t getKey() const { return m_key; }
    void setKey(const int32_t key);

    AString getName() const { return m_name; }
    void setName(const AString& name);

    bool isMedialWallName() const { return m_medialWallNameFlag; }

    void getColor(float rgbaOut[4]) const;
    void setColor(const float rgba[4]);
    static void getDefaultColor(float rgbaOut[4]);
    float getRed() const { return m_red; }
    float getGreen() const { return m_green; }
    float getBlue() const { return m_blue; }
    float getAlpha() const { return m_alpha; }

    float getX() const { return m_x; }
    float getY() const { return m_y; }
    float getZ() const { return m_z; }
    void getXYZ(float xyzOut[3]) const;
    void setX(const float x);
    void setY(const float y);
    void setZ(const float z);
    void setXYZ(const float xyz[3]);

    int32_t getCount() const { return m_count; }
    void setCount(const int32_t count) { m_count = count; }
    void incrementCount() { m_count++; }

    void setGroupNameSelectionItem(GroupAndNameHierarchyItem* item) { m_groupNameSelectionItem = item; }
    const GroupAndNameHierarchyItem* getGroupNameSelectionItem() const { return m_groupNameSelectionItem; }
    GroupAndNameHierarchyItem* getGroupNameSelectionItem() { return m_groupNameSelectionItem; }

    AString getNameAndKeyForLabelEditor() const;

    bool matches(const GiftiLabel& rhs, const bool checkColorFlag, const bool checkCoordFlag) const;
    bool equals(const GiftiLabel& gl) const { return m_key == gl.m_key; }
    bool operator<(const GiftiLabel& gl) const { return m_key < gl.m_key; }

private:
    void initializeMembersGiftiLabel();
    void copyHelper(const GiftiLabel& gl);
    void setNamePrivate(const AString& name);
    static float colorClamp(const float value);

    bool m_modifiedFlag = false;
    AString m_name;
    int32_t m_key = s_invalidLabelKey;
    bool m_medialWallNameFlag = false;
    float m_red = 1.0f;
    float m_green = 1.0f;
    float m_blue = 1.0f;
    float m_alpha = 1.0f;
    float m_x = 0.0f;
    float m_y = 0.0f;
    float m_z = 0.0f;
    int32_t m_count = 0;
    GroupAndNameHierarchyItem* m_groupNameSelectionItem = nullptr;
    /// Table holding this label, told of every name change so that it can find labels by name quickly.
    /// Never copied: a copy belongs to no table.
    const GiftiLabelTable* m_labelTable = nullptr;

    friend class GiftiLabelTable;
};

} // namespace pelio
