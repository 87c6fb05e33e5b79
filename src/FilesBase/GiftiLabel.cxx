#include "GiftiLabel.h"

#include <cmath>

#include "GiftiLabelTable.h"
#include "PelioLogger.h"

using namespace pelio;

GiftiLabel::GiftiLabel(const int32_t key) : PelioObject(), TracksModificationInterface()
{
    initializeMembersGiftiLabel();
    m_key = key;
    setNamePrivate((key == 0) ? AString("???") : AString("???" + QString::number(key)));
}

GiftiLabel::GiftiLabel(const int32_t key, const AString& name) : PelioObject(), TracksModificationInterface()
{
    initializeMembersGiftiLabel();
    m_key = key;
    setNamePrivate(name);
}

GiftiLabel::GiftiLabel(const int32_t key, const AString& name, const float red, const float green, const float blue,
                       const float alpha)
    : PelioObject(), TracksModificationInterface()
{
    initializeMembersGiftiLabel();
    m_key = key;
    setNamePrivate(name);
    m_red = colorClamp(red);
    m_green = colorClamp(green);
    m_blue = colorClamp(blue);
    m_alpha = colorClamp(alpha);
}

GiftiLabel::GiftiLabel(const int32_t key, const AString& name, const float red, const float green, const float blue,
                       const float alpha, const float x, const float y, const float z)
    : GiftiLabel(key, name, red, green, blue, alpha)
{
    m_x = x;
    m_y = y;
    m_z = z;
}

GiftiLabel::GiftiLabel(const int32_t key, const AString& name, const double red, const double green, const double blue,
                       const double alpha)
    : GiftiLabel(key, name, static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue),
                 static_cast<float>(alpha))
{
}

GiftiLabel::GiftiLabel(const int32_t key, const AString& name, const float rgba[4])
    : GiftiLabel(key, name, rgba[0], rgba[1], rgba[2], rgba[3])
{
}

GiftiLabel::GiftiLabel(const int32_t key, const AString& name, const int32_t red, const int32_t green,
                       const int32_t blue, const int32_t alpha)
    : GiftiLabel(key, name, static_cast<float>(red / 255.0), static_cast<float>(green / 255.0),
                 static_cast<float>(blue / 255.0), static_cast<float>(alpha / 255.0))
{
}

GiftiLabel::GiftiLabel(const int32_t key, const AString& name, const int32_t rgba[4])
    : GiftiLabel(key, name, rgba[0], rgba[1], rgba[2], rgba[3])
{
}

GiftiLabel::GiftiLabel(const GiftiLabel& gl) : PelioObject(gl), TracksModificationInterface()
{
    initializeMembersGiftiLabel();
    copyHelper(gl);
}

GiftiLabel& GiftiLabel::operator=(const GiftiLabel& gl)
{
    if (this != &gl) {
        const AString oldName = m_name;
        PelioObject::operator=(gl);
        initializeMembersGiftiLabel();
        copyHelper(gl);
        if ((m_labelTable != nullptr) && (m_name != oldName)) {
            m_labelTable->labelRenamed(this, oldName);
        }
    }
    return *this;
}

GiftiLabel::~GiftiLabel() {}

void GiftiLabel::initializeMembersGiftiLabel()
{
    m_modifiedFlag = false;
    m_medialWallNameFlag = false;
    m_name = AString();
    m_key = s_invalidLabelKey;
    m_red = m_green = m_blue = m_alpha = 1.0f;
    m_x = m_y = m_z = 0.0f;
    m_count = 0;
    m_groupNameSelectionItem = nullptr;
}

void GiftiLabel::copyHelper(const GiftiLabel& gl)
{
    setNamePrivate(gl.m_name);
    m_key = gl.m_key;
    m_red = gl.m_red;
    m_green = gl.m_green;
    m_blue = gl.m_blue;
    m_alpha = gl.m_alpha;
    m_x = gl.m_x;
    m_y = gl.m_y;
    m_z = gl.m_z;
    m_groupNameSelectionItem = gl.m_groupNameSelectionItem;
    m_count = 0;
    m_modifiedFlag = false;
}

float GiftiLabel::colorClamp(const float value)
{
    if (std::isnan(value)) {
        PelioLogWarning("GiftiLabel was given NaN as a color, changing to 1.0");
        return 1.0f;
    }
    if (value < 0.0f) {
        return 0.0f;
    }
    if (value > 1.0f) {
        return 1.0f;
    }
    return value;
}

void GiftiLabel::setNamePrivate(const AString& name)
{
    m_name = name;
    m_medialWallNameFlag = false;
    const int32_t medialIndex = name.indexOf("medial", 0, Qt::CaseInsensitive);
    if (medialIndex < 0) {
        return;
    }
    // The search for "wall" starts at a fixed index, not after "medial".
    const int32_t wallIndex = name.indexOf("wall", 6, Qt::CaseInsensitive);
    if ((wallIndex >= 0) && (wallIndex > medialIndex)) {
        m_medialWallNameFlag = true;
    }
}

AString GiftiLabel::toString() const
{
    auto g = [](const float v) { return QString::number(static_cast<double>(v), 'g', 6); };
    return "[GiftiLabel=(key=" + QString::number(m_key) + "," + m_name + "," + g(m_red) + "," + g(m_green) + "," +
           g(m_blue) + "," + g(m_alpha) + "," + g(m_x) + "," + g(m_y) + "," + g(m_z) + ") ";
}

void GiftiLabel::setModified()
{
    m_modifiedFlag = true;
}

void GiftiLabel::clearModified()
{
    m_modifiedFlag = false;
}

bool GiftiLabel::isModified() const
{
    return m_modifiedFlag;
}

void GiftiLabel::setKey(const int32_t key)
{
    m_key = key;
    setModified();
}

void GiftiLabel::setName(const AString& name)
{
    const AString oldName = m_name;
    setNamePrivate(name);
    if ((m_labelTable != nullptr) && (m_name != oldName)) {
        m_labelTable->labelRenamed(this, oldName);
    }
    setModified();
}

void GiftiLabel::getColor(float rgbaOut[4]) const
{
    rgbaOut[0] = m_red;
    rgbaOut[1] = m_green;
    rgbaOut[2] = m_blue;
    rgbaOut[3] = m_alpha;
}

void GiftiLabel::setColor(const float rgba[4])
{
    m_red = colorClamp(rgba[0]);
    m_green = colorClamp(rgba[1]);
    m_blue = colorClamp(rgba[2]);
    m_alpha = colorClamp(rgba[3]);
    setModified();
}

void GiftiLabel::getDefaultColor(float rgbaOut[4])
{
    rgbaOut[0] = rgbaOut[1] = rgbaOut[2] = rgbaOut[3] = 1.0f;
}

void GiftiLabel::getXYZ(float xyzOut[3]) const
{
    xyzOut[0] = m_x;
    xyzOut[1] = m_y;
    xyzOut[2] = m_z;
}

void GiftiLabel::setX(const float x)
{
    m_x = x;
    setModified();
}

void GiftiLabel::setY(const float y)
{
    m_y = y;
    setModified();
}

void GiftiLabel::setZ(const float z)
{
    m_z = z;
    setModified();
}

void GiftiLabel::setXYZ(const float xyz[3])
{
    m_x = xyz[0];
    m_y = xyz[1];
    m_z = xyz[2];
    setModified();
}

AString GiftiLabel::getNameAndKeyForLabelEditor() const
{
    return QString::number(m_key).rightJustified(4, ' ') + ":   " + m_name;
}

bool GiftiLabel::matches(const GiftiLabel& rhs, const bool checkColorFlag, const bool checkCoordFlag) const
{
    if ((m_key != rhs.m_key) || (m_name != rhs.m_name)) {
        return false;
    }
    if (checkColorFlag) {
        if ((m_red != rhs.m_red) || (m_green != rhs.m_green) || (m_blue != rhs.m_blue) || (m_alpha != rhs.m_alpha)) {
            return false;
        }
    }
    if (checkCoordFlag) {
        if ((m_x != rhs.m_x) || (m_y != rhs.m_y) || (m_z != rhs.m_z)) {
            return false;
        }
    }
    return true;
}
