#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "EventListenerInterface.h"
#include "EventManager.h"
#include "EventPaletteNewOperation.h"
#include "Palette.h"
#include "PaletteNewGroup.h"

using namespace pelio;
using SC = PaletteNew::ScalarColor;
using Op = EventPaletteNewOperation::Operation;

namespace {

// Answers the requests as the session's palette owner does, saving to an in-memory list
class TestPaletteOwner : public EventListenerInterface
{
public:
    TestPaletteOwner() : m_group(PaletteNewGroup::GroupType::USER_CUSTOM)
    {
        EventManager::get()->addEventListener(this, EventTypeEnum::EVENT_PALETTE_NEW_OPERATION);
    }
    ~TestPaletteOwner() override { EventManager::get()->removeAllEventsFromListener(this); }

    void receiveEvent(Event* event) override
    {
        auto* e = dynamic_cast<EventPaletteNewOperation*>(event);
        ASSERT_NE(e, nullptr);
        e->setEventProcessed();
        ++m_received;
        const std::vector<const PaletteNew*> request = e->getPalettes();
        switch (e->getOperation()) {
        case Op::ADD: {
            AString errors;
            for (const PaletteNew* p : request) {
                const FunctionResult r = m_group.addPalette(const_cast<PaletteNew*>(p));
                if (r.isError()) {
                    errors.appendWithNewLine(r.getErrorMessage());
                }
            }
            save();
            e->setErrorMessage(errors);
            break;
        }
        case Op::DELETE:
            answer(e, m_group.removePalette(request.front()));
            break;
        case Op::GET_PALETTE_WITH_NAME: {
            auto found = m_group.getPaletteWithName(e->getPaletteName());
            if (found.isOk()) {
                e->setPalettes({found.getValue()});
            }
            break;
        }
        case Op::GET_USER_PALETTES: {
            std::vector<const PaletteNew*> all;
            m_group.getPalettes(all);
            e->setPalettes(all);
            break;
        }
        case Op::NEW_PALETTE: {
            AString name;
            int32_t pos = 0, neg = 0;
            e->getNewPaletteInfo(name, pos, neg);
            auto made = m_group.addNewPalette(name, pos, neg);
            if (made.isError()) {
                e->setErrorMessage(made.getErrorMessage());
                break;
            }
            const FunctionResult added = m_group.addPalette(made.getValue());
            if (added.isOk()) {
                e->setPalettes({made.getValue()});
            } else {
                delete made.getValue();
                e->setErrorMessage(added.getErrorMessage());
            }
            save();
            break;
        }
        case Op::PALETTES_CHANGED:
            break;
        case Op::READ_PALETTE: {
            auto read = PaletteNew::readFromFile(e->getFileName());
            if (read.isError()) {
                e->setErrorMessage(read.getErrorMessage());
                break;
            }
            std::unique_ptr<PaletteNew> p(read.getValue());
            if (EventPaletteNewOperation::getPaletteWithName(p->getName()) != nullptr) {
                e->setErrorMessage("Palette with name \"" + p->getName() +
                                   "\" already exists.  Duplicate palette names not allowed.");
                break;
            }
            const FunctionResult added = m_group.addPalette(p.get());
            if (added.isOk()) {
                e->setPalettes({p.release()});
            } else {
                e->setErrorMessage("Error adding palette to user palettes: " + added.getErrorMessage());
            }
            break;
        }
        case Op::RENAME:
            answer(e, m_group.renamePalette(request.front(), e->getPaletteName()));
            break;
        case Op::UPDATE: {
            std::vector<SC> pos, neg;
            SC zero;
            e->getUpdateMappings(pos, neg, zero);
            answer(e, m_group.updatePalette(request.front(), pos, neg, zero));
            break;
        }
        }
    }

    std::vector<AString> m_saved;
    int m_received = 0;
    int m_saves = 0;

private:
    void answer(EventPaletteNewOperation* e, const FunctionResult& r)
    {
        if (r.isOk()) {
            save();
        } else {
            e->setErrorMessage(r.getErrorMessage());
        }
    }

    void save()
    {
        ++m_saves;
        m_saved.clear();
        std::vector<const PaletteNew*> all;
        m_group.getPalettes(all);
        for (const PaletteNew* p : all) {
            m_saved.push_back(p->writeToString().getValue());
        }
    }

    PaletteNewGroup m_group;
};

PaletteNew* makePalette(const AString& name)
{
    const float zero[3] = {0.0f, 1.0f, 0.0f};
    auto* p = new PaletteNew({SC(0.0f, 0, 0, 0), SC(1.0f, 1, 0, 0)}, zero, {SC(-1.0f, 0, 0, 1), SC(0.0f, 0, 0, 0)});
    p->setName(name);
    return p;
}

class EventPaletteNewOperationTest : public ::testing::Test
{
protected:
    void SetUp() override { EventManager::createEventManager(); }
};

} // namespace

TEST_F(EventPaletteNewOperationTest, NoOwnerGivesEmptyAnswers)
{
    EXPECT_EQ(EventPaletteNewOperation::getPaletteWithName("x"), nullptr);
    auto all = EventPaletteNewOperation::getUserPalettes();
    EXPECT_TRUE(all.isOk());
    EXPECT_TRUE(all.getValue().empty());
    auto read = EventPaletteNewOperation::readPalette("/nonexistent");
    EXPECT_EQ(read.getErrorMessage(), "Failed to read palette.");
    auto made = EventPaletteNewOperation::createNewPalette("n", 2, 2);
    EXPECT_EQ(made.getErrorMessage(), "Failed to create a new palette.");
    EXPECT_EQ(made.getValue(), nullptr);
}

TEST_F(EventPaletteNewOperationTest, CreateRenameUpdateDeleteThroughOwner)
{
    TestPaletteOwner owner;
    auto made = EventPaletteNewOperation::createNewPalette("Fresh", 3, 2);
    ASSERT_TRUE(made.isOk()) << made.getErrorMessage().toStdString();
    const PaletteNew* fresh = made.getValue();
    EXPECT_EQ(owner.m_saved.size(), 1u);
    EXPECT_EQ(EventPaletteNewOperation::getPaletteWithName("Fresh"), fresh);

    auto refused = EventPaletteNewOperation::createNewPalette("", 1, 2);
    EXPECT_FALSE(refused.isOk());
    EXPECT_EQ(refused.getErrorMessage(),
              "New palette name is empty\nThere must be at least two positive control points");

    EXPECT_TRUE(EventPaletteNewOperation::renamePalette(fresh, "Renamed").isOk());
    EXPECT_EQ(fresh->getName(), "Renamed");
    EXPECT_TRUE(owner.m_saved.front().contains("Name=\"Renamed\""));
    EXPECT_EQ(EventPaletteNewOperation::renamePalette(fresh, "Renamed").getErrorMessage(),
              "Palette with name \"Renamed\" already exists");

    const std::vector<SC> pos = {SC(0.0f, 0, 0, 0), SC(0.25f, 0, 1, 0), SC(1.0f, 1, 1, 1)};
    const std::vector<SC> neg = {SC(-1.0f, 0, 0, 0), SC(0.0f, 0, 0, 0)};
    EXPECT_TRUE(EventPaletteNewOperation::updatePalette(fresh, pos, neg, SC(0, 0.5f, 0.5f, 0.5f)).isOk());
    EXPECT_EQ(fresh->getPositiveMappings().size(), 3u);
    EXPECT_TRUE(owner.m_saved.front().contains("Scalar=\"0.25000\""));

    std::unique_ptr<PaletteNew> stranger(makePalette("Stranger"));
    const FunctionResult notFound = EventPaletteNewOperation::deletePalette(stranger.get());
    EXPECT_FALSE(notFound.isOk());
    EXPECT_EQ(notFound.getErrorMessage(), "Palette with name \"Stranger\" was not found for removal");
    EXPECT_TRUE(EventPaletteNewOperation::deletePalette(fresh).isOk());
    EXPECT_TRUE(owner.m_saved.empty());
    EXPECT_TRUE(EventPaletteNewOperation::getUserPalettes().getValue().empty());

    const int before = owner.m_received;
    EventPaletteNewOperation::sendPalettesChangedNotification();
    EXPECT_EQ(owner.m_received, before + 1);
}

TEST_F(EventPaletteNewOperationTest, RefusedAddIsReportedAndCopyLeaksNothing)
{
    TestPaletteOwner owner;
    ASSERT_TRUE(EventPaletteNewOperation::addPalette(makePalette("Dup")).isOk());

    std::unique_ptr<PaletteNew> second(makePalette("Dup"));
    const FunctionResult refused = EventPaletteNewOperation::addPalette(second.get());
    EXPECT_FALSE(refused.isOk());
    EXPECT_EQ(refused.getErrorMessage(), "Palette with name \"Dup\" already exists");

    const PaletteNew* existing = EventPaletteNewOperation::getPaletteWithName("Dup");
    auto copyRefused = EventPaletteNewOperation::copyPalette(existing, "Dup");
    EXPECT_FALSE(copyRefused.isOk());
    EXPECT_EQ(copyRefused.getValue(), nullptr);
    EXPECT_EQ(EventPaletteNewOperation::getUserPalettes().getValue().size(), 1u);

    const int received = owner.m_received;
    auto nullCopy = EventPaletteNewOperation::copyPalette(nullptr, "x");
    EXPECT_EQ(nullCopy.getErrorMessage(), "Palette for copying is NULL");
    EXPECT_EQ(owner.m_received, received);

    auto copied = EventPaletteNewOperation::copyPalette(existing, "Dup Copy");
    ASSERT_TRUE(copied.isOk());
    EXPECT_EQ(copied.getValue()->getName(), "Dup Copy");
    EXPECT_EQ(copied.getValue()->toString().mid(copied.getValue()->toString().indexOf('\n')),
              existing->toString().mid(existing->toString().indexOf('\n')));
    EXPECT_EQ(owner.m_saved.size(), 2u);
}

TEST_F(EventPaletteNewOperationTest, CopyOfLegacyPaletteConvertsIt)
{
    TestPaletteOwner owner;
    Palette legacy;
    legacy.setName("Legacy");
    legacy.addScalarAndColor(1.0f, "r", 1.0f, 0.0f, 0.0f, 1.0f);
    legacy.addScalarAndColor(0.0f, "k", 0.0f, 0.0f, 0.0f, 1.0f);
    legacy.addScalarAndColor(-1.0f, "b", 0.0f, 0.0f, 1.0f, 1.0f);
    auto copied = EventPaletteNewOperation::copyPalette(&legacy, "Converted");
    ASSERT_TRUE(copied.isOk());
    const PaletteNew* p = copied.getValue();
    EXPECT_EQ(p->getName(), "Converted");
    for (float pos : {1.0f, 0.5f, -0.5f, -1.0f}) {
        float a[4], b[4];
        legacy.getPaletteColor(pos, true, a);
        p->getPaletteColor(pos, true, b);
        EXPECT_NEAR(a[0], b[0], 1e-6f) << pos;
        EXPECT_NEAR(a[2], b[2], 1e-6f) << pos;
    }
}

TEST_F(EventPaletteNewOperationTest, ReadPaletteRefusesDuplicatesAndMissingFiles)
{
    TestPaletteOwner owner;
    QTemporaryDir dir;
    const AString path = dir.filePath("warm.qp_palette");
    std::unique_ptr<PaletteNew> warm(makePalette("Warm"));
    ASSERT_TRUE(warm->writeToFile(path).isOk());

    auto read = EventPaletteNewOperation::readPalette(path);
    ASSERT_TRUE(read.isOk()) << read.getErrorMessage().toStdString();
    EXPECT_EQ(read.getValue()->getName(), "Warm");
    // A read is not saved until the next change
    EXPECT_TRUE(owner.m_saved.empty());

    auto again = EventPaletteNewOperation::readPalette(path);
    EXPECT_FALSE(again.isOk());
    EXPECT_EQ(again.getErrorMessage(),
              "Palette with name \"Warm\" already exists.  Duplicate palette names not allowed.");
    EXPECT_EQ(EventPaletteNewOperation::getUserPalettes().getValue().size(), 1u);

    const AString missing = dir.filePath("none.qp_palette");
    auto notThere = EventPaletteNewOperation::readPalette(missing);
    EXPECT_TRUE(notThere.getErrorMessage().startsWith("Unable to open file " + missing));
}
