// The item inventory: the stored states, the default item's set-up, and buying (price checked
// against the balance, never taken) and equipping through the manager.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/Currency.h"
#include "economy/InventoryManager.h"
#include "economy/PurchasableItemData.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shell/save/SaveKeys.h"
#include "shell/save/SaveManager.h"
#include "tests/engine/prefs/LogLines.h"

namespace {

using engine::PlayerPrefs;

TEST(PurchasableItemDataTest, StatesMoveLockedUnlockedPurchasedEquippedAndAreStoredAtEachChange) {
    PlayerPrefs::Close();
    PurchasableItemData data;
    std::vector<bool> results;
    // Collects what each call reports through its callback, so the callbacks can be compared with
    // the returned values as one list.
    auto note = [&](bool ok) { results.push_back(ok); };

    EXPECT_FALSE(data.BuyItem("Sedan", note)) << "unknown item";
    EXPECT_FALSE(data.EquipItem("Sedan", note));
    data.UnlockItem("Sedan");
    EXPECT_TRUE(data.IsItemUnlocked("Sedan"));
    EXPECT_FALSE(data.EquipItem("Sedan", note)) << "unlocked but not bought";
    EXPECT_TRUE(data.BuyItem("Sedan", note));
    EXPECT_FALSE(data.BuyItem("Sedan", note)) << "bought once only";
    EXPECT_TRUE(data.EquipItem("Sedan", note));
    // One entry for each call given the callback, in order: buying and equipping an unknown item,
    // equipping before buying, buying, buying again, equipping. Unlocking reports nothing here.
    EXPECT_EQ(results, (std::vector<bool>{false, false, false, true, false, true}));

    data.UnlockItem("SUV");
    data.UnlockItem("SUV");  // unlocking twice keeps one status
    ASSERT_TRUE(data.BuyItem("SUV"));
    ASSERT_TRUE(data.EquipItem("SUV"));
    EXPECT_TRUE(data.IsItemEquipped("SUV"));
    EXPECT_FALSE(data.IsItemEquipped("Sedan")) << "equipped answers from equippedItemID";
    EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::Item),
              R"({"items":[{"id":"Sedan","isPurchased":true,"isUnlocked":true,"isEquipped":true},)"
              R"({"id":"SUV","isPurchased":true,"isUnlocked":true,"isEquipped":true}],"equippedItemID":"SUV"})")
        << "the earlier item keeps its isEquipped flag";

    // Loading into a new object shows that the changes were stored as they were made; no separate
    // save is called in this case.
    auto back = SaveManager::Load<PurchasableItemData>(SaveKeys::Item);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->IsItemBought("Sedan"));
    EXPECT_EQ(back->GetEquippedItem(), "SUV");
}

class InventoryManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each case gets an empty store and new items, so prices, names and listeners changed in
        // one case do not reach the next.
        PlayerPrefs::Close();
        starter = Item("Santro", "Santro", 0.0f);
        sedan = Item("Sedan", "Sedan", 500.0f);
        truck = Item("Truck", "Truck", 5000.0f);
    }
    void TearDown() override {
        // The world goes first, so the manager is gone before the store is closed and the items it
        // refers to are replaced.
        world.reset();
        SetUp();
    }
    // The name and the object are given separately because the manager treats them differently;
    // the cases use equal ones except where that difference is the point.
    static std::shared_ptr<PurchasableItem> Item(const std::string& name, const std::string& object, float price) {
        auto item = std::make_shared<PurchasableItem>();
        item->itemInfo.name = name;
        item->item = object;
        item->price.itemPrice = price;
        return item;
    }
    InventoryManager* Create() {
        world = std::make_unique<engine::World>();
        engine::GameObject* go = world->CreateObject("Inventory");
        // The batch holds back the manager's start until EndBatch, so the default item and the
        // item list are in place when it first reads them.
        world->BeginBatch();
        auto* m = go->AddComponent<InventoryManager>();
        m->defaultPurchasedItem = engine::AssetRef<PurchasableItem>(starter);
        m->allPurchasableItems = {engine::AssetRef<PurchasableItem>(starter), engine::AssetRef<PurchasableItem>(sedan),
                                  engine::AssetRef<PurchasableItem>(truck)};
        world->EndBatch();
        return m;
    }

    // Declared before the world, so the items are destroyed after it and outlast the manager that
    // refers to them.
    std::shared_ptr<PurchasableItem> starter, sedan, truck;
    std::unique_ptr<engine::World> world;
};

TEST_F(InventoryManagerTest, TheDefaultItemIsOwnedAndEquippedFromTheStart) {
    InventoryManager* m = Create();
    ASSERT_EQ(InventoryManager::Instance(), m);
    EXPECT_TRUE(m->IsItemPurchased(*starter));
    EXPECT_EQ(m->currentEquippedItem(), starter.get());
    EXPECT_EQ(m->data().GetEquippedItem(), "Santro");
    EXPECT_TRUE(PlayerPrefs::HasKey(SaveKeys::Item));
}

TEST_F(InventoryManagerTest, ADefaultItemWhoseObjectIsNamedOtherwiseIsNotOwned) {
    // Changed before Create, since the manager sets up its default item at the start. The item is
    // recorded under its object name "SantroBody", and the ownership check for an item named
    // "Santro" does not find it.
    starter->item = "SantroBody";
    InventoryManager* m = Create();
    EXPECT_TRUE(m->data().IsItemUnlocked("SantroBody"));
    EXPECT_FALSE(m->IsItemPurchased(*starter));
    EXPECT_EQ(m->data().GetEquippedItem(), "") << "a default item that is not owned cannot be equipped";
    EXPECT_EQ(m->currentEquippedItem(), starter.get()) << "the default item stands in";
}

TEST_F(InventoryManagerTest, BuyingChecksThePriceAgainstTheBalanceAndTakesNothing) {
    InventoryManager* m = Create();
    int bought = 0, failed = 0, itemBought = 0;
    std::vector<bool> results;
    m->onItemBought.Add([&](PurchasableItem&) { ++bought; });
    m->onItemBuyFailed.Add([&] { ++failed; });
    sedan->onItemBought.Add([&] { ++itemBought; });
    auto note = [&](bool ok) { results.push_back(ok); };

    // No currency service: every balance reads 0, so a priced item is out of reach.
    {
        LogLines log;
        // Unlocked first, so that the failure below comes from the price alone, and so that the
        // purchase after Currency::Init can succeed.
        m->UnlockItem(*sedan);
        m->BuyItem(*sedan, note);
        // The number in the message is the balance, not the price, which is 500.
        ASSERT_EQ(log.Errors(), std::vector<std::string>{"not enough currency 0"});
    }
    Currency::Init();
    // The truck costs more than the starting 1000 coins and fails. The sedan at 500 is within
    // reach and was unlocked above.
    m->BuyItem(*truck, note);  // 5000 > 1000 coins
    m->BuyItem(*sedan, note);
    EXPECT_EQ(results, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(bought, 1);
    // One failure from the sedan before the currency service existed and one from the truck.
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(itemBought, 1);
    EXPECT_EQ(Currency::GetCurrency(ECurrencyType::Coins), 1000.0f) << "the price check does not spend";

    // Covered by the balance but not unlocked: still a failure, and the item hears of the attempt.
    int truckNotified = 0;
    // At 10 coins the truck passes the price check, so the attempt gets as far as the stored
    // states and fails there because it was never unlocked.
    truck->price.itemPrice = 10.0f;
    truck->onItemBought.Add([&] { ++truckNotified; });
    m->BuyItem(*truck, note);
    EXPECT_FALSE(results.back());
    EXPECT_EQ(failed, 3);
    EXPECT_EQ(truckNotified, 1);
}

TEST_F(InventoryManagerTest, EquippingMovesTheCurrentItemAndTellsBothItems) {
    InventoryManager* m = Create();
    Currency::Init();
    int equipFailed = 0, santroOff = 0, sedanOn = 0;
    std::vector<std::string> equipped;
    m->onItemEquipFail.Add([&] { ++equipFailed; });
    // Added after Create, so the default item being equipped at the start is not in this list;
    // only "Sedan" is expected below.
    m->onItemEquipped.Add([&](PurchasableItem& i) { equipped.push_back(i.itemInfo.name); });
    starter->onItemUnEquipped.Add([&] { ++santroOff; });
    sedan->onItemEquipped.Add([&] { ++sedanOn; });

    m->EquipItem(*sedan);
    EXPECT_EQ(equipFailed, 1) << "not owned";
    EXPECT_EQ(m->currentEquippedItem(), starter.get());
    m->UnlockItem(*sedan);
    m->BuyItem(*sedan);
    m->EquipItem(*sedan);
    EXPECT_EQ(m->currentEquippedItem(), sedan.get());
    // Exactly one: the refused attempt above left the starter equipped and told it nothing.
    EXPECT_EQ(santroOff, 1);
    EXPECT_EQ(sedanOn, 1);
    EXPECT_EQ(equipped, std::vector<std::string>{"Sedan"});

    // Unequipped by equipping another: the stored choice survives a restart.
    world.reset();
    // Only the world was destroyed; the store stays open, so the new manager finds the saved
    // choice and must prefer it to its default item.
    InventoryManager* again = Create();
    EXPECT_EQ(again->currentEquippedItem(), sedan.get());
    EXPECT_TRUE(again->data().IsItemEquipped("Sedan"));
    EXPECT_FALSE(again->data().IsItemEquipped("Santro"));
}

}  // namespace
