#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "AString.h"
#include "Cluster.h"
#include "PelioObject.h"

namespace pelio {

/// Owns the clusters of one file and answers them by key or by name in
/// stable orders (equal keys or names keep the order added).
class ClusterContainer : public PelioObject
{
public:
    ClusterContainer();
    virtual ~ClusterContainer();

    ClusterContainer(const ClusterContainer&) = delete;
    ClusterContainer& operator=(const ClusterContainer&) = delete;

    /// Takes ownership.
    void addCluster(Cluster* cluster);
    void clear();
    void clearSortedContainers() const;

    const std::vector<const Cluster*>& getClustersSortedByKey() const;
    const std::vector<const Cluster*>& getClustersSortedByName() const;
    std::vector<const Cluster*> getClustersWithKey(const int32_t key) const;
    std::vector<const Cluster*> getClustersWithName(const AString& name) const;
    std::vector<int32_t> getAllClusterKeys() const;

    void addKeyThatIsNotInAnyCluster(const int32_t key) { m_keysNotInAnyCluster.insert(key); }
    std::set<int32_t> getKeysThatAreNotInAnyClusters() const { return m_keysNotInAnyCluster; }

    AString getClustersInFormattedString() const;

    /// A new container owned by the caller holding, per key, the clusters merged
    /// by side. Central clusters are split and their parts added to this one.
    ClusterContainer* mergeDisjointRightLeftClusters();

private:
    /// Case-sensitive order of UTF-16 code units.
    struct NameLess
    {
        bool operator()(const AString& a, const AString& b) const
        {
            return QString::compare(a, b, Qt::CaseSensitive) < 0;
        }
    };

    void updateKeyIndex() const;
    void updateNameIndex() const;

    std::vector<Cluster*> m_clusters;
    mutable std::multimap<int32_t, const Cluster*> m_keyIndex;
    mutable std::multimap<AString, const Cluster*, NameLess> m_nameIndex;
    mutable bool m_keyIndexValid = false;
    mutable bool m_nameIndexValid = false;
    mutable std::vector<const Cluster*> m_clustersSortedByKey;
    mutable std::vector<const Cluster*> m_clustersSortedByName;
    mutable std::vector<int32_t> m_allKeys;
    mutable bool m_sortedByKeyValid = false;
    mutable bool m_sortedByNameValid = false;
    mutable bool m_allKeysValid = false;
    std::set<int32_t> m_keysNotInAnyCluster;
};

} // namespace pelio
