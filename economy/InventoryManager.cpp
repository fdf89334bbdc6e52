/*
 * Keeps the owned and equipped state in _data, keyed by item name, and maps those names back to
 * item assets. OnCreated loads the state, grants the default item and settles what is equipped.
 * Later calls ask _data first and report its answer through notifiers and the optional callback.
 */
#include "economy/InventoryManager.h"

#include "economy/Currency.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

void InventoryManager::OnCreated() {
    // Loading replaces the whole state, so it must come before the default item is granted.
    _data = _data.Load<PurchasableItemData>();
    if (PurchasableItem* def = defaultPurchasedItem.Get()) {
        _data.UnlockItem(def->item);
        _data.BuyItem(def->itemInfo.name);
    } else {
        engine::Log::Warning("InventoryManager on '{}' has no defaultPurchasedItem; nothing is owned from the start",
                             name());
    }
    // A restored item is only looked up and raises no equip notice; a default equipped for want of
    // a stored one goes through EquipItem and does.
    _currentEquippedItem = GetCurrentEquippedItem();
}

PurchasableItem* InventoryManager::FindByName(const std::string& itemName) const {
    for (const engine::AssetRef<PurchasableItem>& ref : allPurchasableItems)
        if (ref && ref->itemInfo.name == itemName) return ref.Get();
    // Covers a default item that is not in the list.
    if (defaultPurchasedItem && defaultPurchasedItem->itemInfo.name == itemName) return defaultPurchasedItem.Get();
    return nullptr;
}

PurchasableItem* InventoryManager::GetCurrentEquippedItem() {
    if (_data.equippedItemID.empty() && defaultPurchasedItem) EquipItem(*defaultPurchasedItem);
    // A stored name that matches no item falls back to the default, and the stored name is left as
    // it is.
    if (PurchasableItem* equipped = FindByName(_data.equippedItemID)) return equipped;
    return defaultPurchasedItem.Get();
}

void InventoryManager::BuyItem(PurchasableItem& item, const Callback& callback) {
    // Before Currency::Init() the balance reads 0, so only items priced at 0 or below pass.
    if (Currency::GetCurrency(item.price.currencyType) >= item.price.itemPrice) {
        const bool ok = _data.BuyItem(item.itemInfo.name);
        if (ok)
            onItemBought.Raise(item);
        else
            onItemBuyFailed.Raise();
        if (callback) callback(ok);
        item.onItemBought.Raise();
        return;
    }
    engine::Log::Error("not enough currency {}", static_cast<int>(item.price.currencyType));
    onItemBuyFailed.Raise();
    if (callback) callback(false);
}

void InventoryManager::EquipItem(PurchasableItem& item, const Callback& callback) {
    const bool ok = _data.EquipItem(item.itemInfo.name);
    if (ok) {
        // Raised before the pointer moves on, and skipped when the same item is equipped again.
        if (_currentEquippedItem && _currentEquippedItem != &item) _currentEquippedItem->onItemUnEquipped.Raise();
        _currentEquippedItem = &item;
        item.onItemEquipped.Raise();
        onItemEquipped.Raise(item);
    } else {
        onItemEquipFail.Raise();
    }
    if (callback) callback(ok);
}

void InventoryManager::UnlockItem(PurchasableItem& item, const std::function<void()>& callback) {
    _data.UnlockItem(item.itemInfo.name);
    onItemUnlocked.Raise(item);
    if (callback) callback();
    item.onItemUnlocked.Raise();
}

void InventoryManager::Describe(engine::Fields<InventoryManager>& f) {
    Singleton::Describe(f);
    f("allPurchasableItems", &InventoryManager::allPurchasableItems);
    f("defaultPurchasedItem", &InventoryManager::defaultPurchasedItem);
}

ZEN_COMPONENT(InventoryManager);
