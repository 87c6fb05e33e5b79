#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ClusterContainer.h"
#include "ClusterTypeEnum.h"

using namespace pelio;

namespace {
std::vector<Vector3D> alongX(const std::vector<float>& xs)
{
    std::vector<Vector3D> out;
    for (float x : xs) {
        out.push_back(Vector3D(x, 1.0f, 2.0f));
    }
    return out;
}
} // namespace

TEST(Cluster, CenterOfGravityAndLocation)
{
    struct Case
    {
        std::vector<float> xs;
        Cluster::LocationType location;
        float cogX;
    };
    const Case cases[] = {
        {{-10, 10}, Cluster::LOCATION_TYPE_CENTRAL, 0.0f},
        {{-10, -5, 10}, Cluster::LOCATION_TYPE_LEFT, -5.0f / 3.0f},
        {{0}, Cluster::LOCATION_TYPE_RIGHT, 0.0f},
        {{-1, -2, 3, 4}, Cluster::LOCATION_TYPE_CENTRAL, 1.0f},
        {{-1, 2, 3, 4, 5}, Cluster::LOCATION_TYPE_RIGHT, 2.6f},
    };
    for (const Case& c : cases) {
        Cluster cluster("name", 3, alongX(c.xs));
        EXPECT_EQ(cluster.getLocationTypeName(), "Unknown") << "not computed until asked";
        EXPECT_EQ(cluster.getLocationType(), c.location);
        EXPECT_FLOAT_EQ(cluster.getCenterOfGravityXYZ()[0], c.cogX);
        EXPECT_FLOAT_EQ(cluster.getCenterOfGravityXYZ()[2], 2.0f);
    }

    Cluster empty;
    EXPECT_FALSE(empty.isValid());
    EXPECT_EQ(empty.getKey(), -1);
    EXPECT_EQ(empty.getLocationType(), Cluster::LOCATION_TYPE_UNKNOWN);
    EXPECT_EQ(empty.getCenterOfGravityXYZ()[0], 0.0f);
    EXPECT_TRUE(empty.splitClusterIntoRightAndLeft().empty());
    EXPECT_FALSE(empty.isSplitClusterFlag());

    // Adding a coordinate recomputes the cached values.
    Cluster growing("g", 1, alongX({5}));
    EXPECT_EQ(growing.getLocationType(), Cluster::LOCATION_TYPE_RIGHT);
    growing.addCoordinate(Vector3D(-5, 1, 2));
    EXPECT_EQ(growing.getLocationType(), Cluster::LOCATION_TYPE_CENTRAL);
    EXPECT_EQ(Cluster::locationTypeToName(static_cast<Cluster::LocationType>(9)), "invalid");
    EXPECT_EQ(growing.toString(),
              "Name=g LocationType=Central Key=1 COG=(0.000, 1.000, 2.000) Number of Brainordinates=2");
}

TEST(Cluster, SplitIntoLeftAndRight)
{
    const Cluster cluster("Area", 7, alongX({3, -1, 4, -2}));
    const std::vector<Cluster*> parts = cluster.splitClusterIntoRightAndLeft();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_TRUE(cluster.isSplitClusterFlag());
    EXPECT_EQ(parts[0]->getLocationTypeName(), "Left") << "computed when split";
    EXPECT_EQ(parts[0]->getCoordinate(0)[0], -1.0f);
    EXPECT_EQ(parts[0]->getCoordinate(1)[0], -2.0f);
    EXPECT_EQ(parts[1]->getLocationType(), Cluster::LOCATION_TYPE_RIGHT);
    EXPECT_EQ(parts[1]->getNumberOfBrainordinates(), 2);
    for (Cluster* p : parts) {
        EXPECT_EQ(p->getName(), "Area");
        EXPECT_EQ(p->getKey(), 7);
        delete p;
    }
    Cluster copy(cluster);
    EXPECT_FALSE(copy.isSplitClusterFlag());
}

TEST(ClusterContainer, StableOrders)
{
    ClusterContainer container;
    EXPECT_EQ(container.getClustersInFormattedString(), "No clusters were found.");
    Cluster* first5 = new Cluster("b", 5, alongX({1}));
    Cluster* only2 = new Cluster("a", 2, alongX({1}));
    Cluster* second5 = new Cluster("c", 5, alongX({1}));
    container.addCluster(first5);
    container.addCluster(only2);
    container.addCluster(second5);

    EXPECT_EQ(container.getClustersSortedByKey(), (std::vector<const Cluster*>{only2, first5, second5}));
    EXPECT_EQ(container.getClustersSortedByName(), (std::vector<const Cluster*>{only2, first5, second5}));
    EXPECT_EQ(container.getClustersWithKey(5), (std::vector<const Cluster*>{first5, second5}));
    EXPECT_TRUE(container.getClustersWithKey(9).empty());
    EXPECT_EQ(container.getAllClusterKeys(), (std::vector<int32_t>{2, 5}));

    Cluster* upperB = new Cluster("B", 1, alongX({1}));
    container.addCluster(upperB);
    EXPECT_EQ(container.getClustersSortedByName().front(), upperB) << "upper case sorts first; caches emptied";
    EXPECT_EQ(container.getClustersWithName("b"), (std::vector<const Cluster*>{first5}));
    EXPECT_EQ(container.getAllClusterKeys(), (std::vector<int32_t>{1, 2, 5}));

    container.addKeyThatIsNotInAnyCluster(11);
    container.addKeyThatIsNotInAnyCluster(11);
    container.clear();
    EXPECT_TRUE(container.getClustersSortedByKey().empty());
    EXPECT_EQ(container.getKeysThatAreNotInAnyClusters(), (std::set<int32_t>{11}));
}

TEST(ClusterContainer, FormattedTable)
{
    ClusterContainer container;
    container.addCluster(new Cluster("Right one", 12, alongX({2, 4})));
    container.addCluster(new Cluster("Left one", 3, alongX({-1})));
    const AString text = container.getClustersInFormattedString();
    const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << text.toStdString();
    EXPECT_TRUE(lines[0].contains("Key")) << text.toStdString();
    EXPECT_TRUE(lines[0].contains("Cluster Name  (2 total clusters)"));
    EXPECT_TRUE(lines[1].contains("Left one")) << "rows in name order";
    EXPECT_TRUE(lines[1].contains("-1.000"));
    EXPECT_TRUE(lines[2].contains("3.000"));
    EXPECT_TRUE(lines[2].contains("Right"));
}

TEST(ClusterContainer, MergeBySide)
{
    ClusterContainer container;
    container.addCluster(new Cluster("L1", 4, alongX({-3, -4})));
    container.addCluster(new Cluster("C", 4, alongX({-1, 1})));
    container.addCluster(new Cluster("L2", 4, alongX({-5})));
    container.addCluster(new Cluster("R", 9, alongX({6})));

    std::unique_ptr<ClusterContainer> merged(container.mergeDisjointRightLeftClusters());
    EXPECT_EQ(container.getClustersWithKey(4).size(), 5u) << "the central cluster's parts were added";

    const std::vector<const Cluster*> key4 = merged->getClustersWithKey(4);
    ASSERT_EQ(key4.size(), 3u);
    EXPECT_EQ(key4[0]->getName(), "C");
    EXPECT_EQ(key4[0]->getLocationType(), Cluster::LOCATION_TYPE_CENTRAL);
    EXPECT_EQ(key4[1]->getName(), "L1") << "a merged cluster carries its first member's name";
    EXPECT_EQ(key4[1]->getNumberOfBrainordinates(), 4) << "L1, L2 and the central cluster's left part";
    EXPECT_EQ(key4[2]->getLocationType(), Cluster::LOCATION_TYPE_RIGHT);
    EXPECT_EQ(key4[2]->getNumberOfBrainordinates(), 1);
    const std::vector<const Cluster*> key9 = merged->getClustersWithKey(9);
    ASSERT_EQ(key9.size(), 1u);
    EXPECT_EQ(key9[0]->getName(), "R");
}

TEST(ClusterTypeEnum, Table)
{
    bool valid = false;
    EXPECT_EQ(ClusterTypeEnum::fromName("LABEL_LEFT", &valid), ClusterTypeEnum::LABEL_LEFT);
    EXPECT_TRUE(valid);
    EXPECT_EQ(ClusterTypeEnum::toIntegerCode(ClusterTypeEnum::LABEL_LEFT), 6);
    EXPECT_EQ(ClusterTypeEnum::fromName("nonsense", &valid), ClusterTypeEnum::LABEL_AND_CHILDREN_ALL);
    EXPECT_FALSE(valid);
    EXPECT_EQ(ClusterTypeEnum::fromIntegerCode(8, &valid), ClusterTypeEnum::LABEL_AND_CHILDREN_ALL);
    EXPECT_FALSE(valid);
    EXPECT_EQ(ClusterTypeEnum::fromGuiName("All label clusters", &valid), ClusterTypeEnum::LABEL_ALL);
    EXPECT_TRUE(valid);
    EXPECT_EQ(ClusterTypeEnum::toGuiName(ClusterTypeEnum::LABEL_RIGHT),
              "Right label clusters (cluster contains only +x)");
    std::vector<ClusterTypeEnum::Enum> all;
    ClusterTypeEnum::getAllEnums(all);
    EXPECT_EQ(all.size(), 8u);
    std::vector<AString> names = {"stale"};
    ClusterTypeEnum::getAllNames(names, true);
    ASSERT_EQ(names.size(), 8u);
    EXPECT_EQ(names.front(), "LABEL_ALL");
    EXPECT_EQ(names.back(), "LABEL_RIGHT");
}
