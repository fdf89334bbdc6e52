#pragma once
// PurchasableItemData: the unlock, purchase and equip state of every inventory item, in one record
// stored under "ItemSaveKey":
//   {"items": [{"id": "Santro", "isPurchased": true, "isUnlocked": true, "isEquipped": true}],
//    "equippedItemID": "Santro"}
// Each state moves one way: locked -> unlocked -> purchased -> equipped. Equipping another item
// moves equippedItemID and leaves the earlier item's isEquipped set (IsItemEquipped answers from
// equippedItemID alone). Every change is saved at once.
#include <functional>
#include <string>
#include <vector>

#include "shell/save/Saveable.h"

template <class T>
class RecordFields;

struct ItemStatus {
    std::string id;  // the item's name
    bool isPurchased = false;
    bool isUnlocked = false;
    bool isEquipped = false;
    static void Describe(RecordFields<ItemStatus>& f);
};

class PurchasableItemData : public Saveable {
public:
    PurchasableItemData();

    std::vector<ItemStatus> items;
    std::string equippedItemID;

    using Callback = std::function<void(bool success)>;

    // Marks the item unlocked (adding its status when it has none).
    void UnlockItem(const std::string& id);
    // Succeeds only for an unlocked item not bought yet.
    bool BuyItem(const std::string& name, const Callback& callback = {});
    // Succeeds only for an unlocked, bought item.
    bool EquipItem(const std::string& id, const Callback& callback = {});

    bool IsItemBought(const std::string& id) const;
    bool IsItemUnlocked(const std::string& id) const;
    bool IsItemEquipped(const std::string& id) const { return !id.empty() && equippedItemID == id; }
    const std::string& GetEquippedItem() const { return equippedItemID; }

    static void Describe(RecordFields<PurchasableItemData>& f);
    const std::string& SaveKey() const override { return _saveKey; }
    void SaveKey(std::string saveKey) override { _saveKey = std::move(saveKey); }
    std::string ToJsonText() const override;

private:
    ItemStatus* Find(const std::string& id);
    const ItemStatus* Find(const std::string& id) const;
    std::string _saveKey;
};
