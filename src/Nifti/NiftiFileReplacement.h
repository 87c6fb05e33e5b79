#pragma once

#include "AString.h"

namespace pelio {

/// A file written under a private name beside its target and moved over the target only once complete, so
/// that a failed or interrupted write never leaves a half-written file in place of a good one.
///
/// The private name lies in a hidden folder of unpredictable name (owner-only access) in the target's folder:
/// the file keeps the target's own name, and with it the ending that decides compression, and the final move
/// never crosses file systems.
class NiftiFileReplacement
{
public:
    /// Creates the private folder; throws when the target's folder does not allow it.
    explicit NiftiFileReplacement(const AString& targetPath);
    /// Removes what was written unless commit succeeded.
    ~NiftiFileReplacement();
    NiftiFileReplacement(const NiftiFileReplacement&) = delete;
    NiftiFileReplacement& operator=(const NiftiFileReplacement&) = delete;

    /// The file that is replaced: the file behind a link, not the link.
    const AString& getTargetPath() const { return m_target; }
    /// Where to write until commit.
    const AString& getWritePath() const { return m_temp; }

    /// Moves the written file over the target, keeping the target's permissions.
    void commit();
    /// Removes what was written; the target stays as it was.
    void discard();

private:
    AString m_target;
    AString m_folder;
    AString m_temp;
    bool m_done = false;
};

} // namespace pelio
