#pragma once
// InventoryManager: the general item inventory of the scene (one per scene; see Singleton).
//
// When created it loads the stored states ("ItemSaveKey"), makes sure the default item is owned
// (unlocked under the name of its `item` object, bought under its itemInfo.name: the two names must
// agree for it to end up owned) and takes the equipped item, equipping the default one when none
// is equipped yet.
//
// Buying checks the price against the Currency balance and does not take it (there is no shop in
// the game that would spend); the item must also be unlocked and not owned yet. Equipping needs an
// unlocked, bought item. Each step raises the manager's notifier and the item's own.
#include <functional>
#include <vector>

#include "shell/singletons/Singleton.h"
#include "economy/PurchasableItem.h"
#include "economy/PurchasableItemData.h"
#include "engine/core/Assets.h"
#include "engine/core/Event.h"

class InventoryManager : public Singleton<InventoryManager> {
public:
    std::vector<engine::AssetRef<PurchasableItem>> allPurchasableItems;
    engine::AssetRef<PurchasableItem> defaultPurchasedItem;

    engine::Event<PurchasableItem&> onItemEquipped;
    engine::Event<PurchasableItem&> onItemUnlocked;
    engine::Event<PurchasableItem&> onItemBought;
    engine::Event<> onItemBuyFailed;
    engine::Event<> onItemEquipFail;

    using Callback = std::function<void(bool success)>;

    PurchasableItem* GetCurrentEquippedItem();
    void BuyItem(PurchasableItem& item, const Callback& callback = {});
    void EquipItem(PurchasableItem& item, const Callback& callback = {});
    void UnlockItem(PurchasableItem& item, const std::function<void()>& callback = {});
    bool IsItemUnlocked(const PurchasableItem& item) const { return _data.IsItemUnlocked(item.itemInfo.name); }
    bool IsItemPurchased(const PurchasableItem& item) const { return _data.IsItemBought(item.itemInfo.name); }

    PurchasableItem* currentEquippedItem() const { return _currentEquippedItem; }
    const PurchasableItemData& data() const { return _data; }

    static void Describe(engine::Fields<InventoryManager>& f);

protected:
    void OnCreated() override;

private:
    PurchasableItem* FindByName(const std::string& name) const;

    PurchasableItemData _data;
    PurchasableItem* _currentEquippedItem = nullptr;  // held alive by the asset database
};
