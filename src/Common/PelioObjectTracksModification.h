#pragma once

#include "PelioObject.h"
#include "TracksModificationInterface.h"

namespace pelio {

/// A PelioObject with a "modified" flag. A copy always starts unmodified.
class PelioObjectTracksModification : public PelioObject, public TracksModificationInterface
{
public:
    PelioObjectTracksModification() = default;
    PelioObjectTracksModification(const PelioObjectTracksModification& other);
    PelioObjectTracksModification& operator=(const PelioObjectTracksModification& other);
    ~PelioObjectTracksModification() override;

    AString toString() const override;
    void setModified() override;
    void clearModified() override;
    bool isModified() const override;

private:
    bool m_modifiedFlag = false;
};

/// Stores value in member and marks owner modified, only when the two differ;
/// returns whether they did. Inequality is the type's own, so a NaN differs
/// from everything and storing one always marks the owner modified.
template <typename Owner, typename T, typename V> bool setAndModify(Owner& owner, T& member, const V& value)
{
    if (member != value) {
        member = value;
        owner.setModified();
        return true;
    }
    return false;
}

} // namespace pelio
