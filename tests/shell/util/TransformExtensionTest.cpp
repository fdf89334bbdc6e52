/*
 * Checks on a small tree in a fresh world that listing a transform's children gives the direct
 * ones only, in the order they were attached.
 */
#include "shell/util/TransformExtension.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {

TEST(TransformExtensionTest, ImmediateChildrenLeaveOutGrandchildrenAndKeepOrder) {
    engine::World world;
    engine::GameObject* root = world.CreateObject("Root");
    engine::GameObject* a = world.CreateObject("A");
    engine::GameObject* b = world.CreateObject("B");
    engine::GameObject* grandchild = world.CreateObject("A1");
    a->transform().SetParent(&root->transform());
    b->transform().SetParent(&root->transform());
    grandchild->transform().SetParent(&a->transform());

    // A1 hangs under A, so a recursive walk would give three entries. The size is asserted first
    // because the indexing below relies on it.
    const auto children = TransformExtension::GetImmediateChildren(root->transform());
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0], &a->transform());
    EXPECT_EQ(children[1], &b->transform());
    EXPECT_TRUE(TransformExtension::GetImmediateChildren(b->transform()).empty());
}

}  // namespace
