/*
 * Keeps one status per item id and guards the steps between them. Queries and changes go through a
 * linear search by id, and an id with no status counts as locked and unbought. A change is written
 * to the list first and then saved, and a refused purchase or equip saves nothing.
 */
#include "economy/PurchasableItemData.h"

#include "shell/save/JsonRecord.h"
#include "shell/save/SaveKeys.h"

void ItemStatus::Describe(RecordFields<ItemStatus>& f) {
    f("id", &ItemStatus::id);
    f("isPurchased", &ItemStatus::isPurchased);
    f("isUnlocked", &ItemStatus::isUnlocked);
    f("isEquipped", &ItemStatus::isEquipped);
}

PurchasableItemData::PurchasableItemData() : _saveKey(SaveKeys::Item) {}

// The pointer goes into the items vector, so adding a status can invalidate it.
ItemStatus* PurchasableItemData::Find(const std::string& id) {
    for (ItemStatus& s : items)
        if (s.id == id) return &s;
    return nullptr;
}

const ItemStatus* PurchasableItemData::Find(const std::string& id) const {
    for (const ItemStatus& s : items)
        if (s.id == id) return &s;
    return nullptr;
}

void PurchasableItemData::UnlockItem(const std::string& id) {
    if (ItemStatus* s = Find(id))
        s->isUnlocked = true;
    else
        items.push_back(ItemStatus{id, false, true, false});
    Save();
}

// No price is looked at here. The callback, when given, runs on refusal too, and after the save on
// success.
bool PurchasableItemData::BuyItem(const std::string& name, const Callback& callback) {
    ItemStatus* s = Find(name);
    const bool ok = s && s->isUnlocked && !s->isPurchased;
    if (ok) {
        s->isPurchased = true;
        Save();
    }
    if (callback) callback(ok);
    return ok;
}

// Equipping the item already in use succeeds and saves again.
bool PurchasableItemData::EquipItem(const std::string& id, const Callback& callback) {
    ItemStatus* s = Find(id);
    const bool ok = s && s->isUnlocked && s->isPurchased;
    if (ok) {
        equippedItemID = id;
        s->isEquipped = true;
        Save();
    }
    if (callback) callback(ok);
    return ok;
}

bool PurchasableItemData::IsItemBought(const std::string& id) const {
    const ItemStatus* s = Find(id);
    return s && s->isPurchased;
}

bool PurchasableItemData::IsItemUnlocked(const std::string& id) const {
    const ItemStatus* s = Find(id);
    return s && s->isUnlocked;
}

// The save key is left out, so it is not stored inside the record.
void PurchasableItemData::Describe(RecordFields<PurchasableItemData>& f) {
    f("items", &PurchasableItemData::items);
    f("equippedItemID", &PurchasableItemData::equippedItemID);
}

std::string PurchasableItemData::ToJsonText() const { return JsonRecord::ToText(*this); }
