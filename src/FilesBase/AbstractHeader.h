#pragma once

namespace pelio {

/// The header a volume keeps from the file it was read from.
class AbstractHeader
{
public:
    enum HeaderType
    {
        NIFTI = 0
    };

    virtual bool hasGoodSpatialInformation() const = 0;
    virtual HeaderType getType() const = 0;
    /// A new copy, owned by the caller.
    virtual AbstractHeader* clone() const = 0;
    virtual ~AbstractHeader();
};

} // namespace pelio
