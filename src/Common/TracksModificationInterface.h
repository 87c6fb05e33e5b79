#pragma once

namespace pelio {

/// Interface of objects that remember unsaved changes.
class TracksModificationInterface
{
public:
    TracksModificationInterface() = default;
    virtual ~TracksModificationInterface() = default;

    virtual void setModified() = 0;
    virtual void clearModified() = 0;
    virtual bool isModified() const = 0;

protected:
    TracksModificationInterface(const TracksModificationInterface&) = default;
    TracksModificationInterface& operator=(const TracksModificationInterface&) = default;
};

} // namespace pelio
