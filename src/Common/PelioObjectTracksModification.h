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

} // namespace pelio
