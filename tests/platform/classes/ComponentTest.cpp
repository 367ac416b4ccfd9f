// An owner finds the components it owns by name in any letter case, keeps their names
// unique, and forgets a name when its component is renamed or destroyed.
#include <gtest/gtest.h>

#include "platform/classes/Component.h"
#include "platform/classes/Exceptions.h"

namespace {

TEST(ComponentNames, AreFoundInAnyCaseAndHeldByOneComponentAtATime) {
  TComponent owner(nullptr);
  auto* first = new TComponent(&owner);
  auto* second = new TComponent(&owner);
  first->SetName("Panel1");
  EXPECT_EQ(owner.FindComponent("PANEL1"), first);
  EXPECT_EQ(owner.FindComponent("panel1"), first);
  EXPECT_THROW(second->SetName("pAnEl1"), EComponentError);
  // The refused name changes nothing: second is still unnamed.
  EXPECT_EQ(second->Name(), "");
  // Since second has no name at this point, a plain comparison of names would wrongly return it
  // here.
  EXPECT_EQ(owner.FindComponent(""), nullptr) << "an unnamed component is not found by name";

  // The check for duplicates must leave out the component itself, or its own "Panel1" would refuse
  // "PANEL1".
  first->SetName("PANEL1");
  EXPECT_EQ(first->Name(), "PANEL1") << "a component may change the case of its own name";
  EXPECT_EQ(owner.FindComponent("Panel1"), first);

  // A rename has to drop the old name as well as record the new one, or second could not take
  // "Panel1" below.
  first->SetName("Shape1");
  EXPECT_EQ(owner.FindComponent("Panel1"), nullptr);
  EXPECT_EQ(owner.FindComponent("shape1"), first);
  second->SetName("Panel1");
  EXPECT_EQ(owner.FindComponent("Panel1"), second);

  delete second;
  EXPECT_EQ(owner.FindComponent("Panel1"), nullptr);
  auto* third = new TComponent(&owner);
  // This would throw if the destroyed component still held the name.
  third->SetName("panel1");
  EXPECT_EQ(owner.FindComponent("Panel1"), third) << "a destroyed component's name is free";
  first->SetName("");
  EXPECT_EQ(owner.FindComponent("Shape1"), nullptr);
}

// Names need to be unique under one owner only, so the same name in another case is accepted under
// a second owner.
TEST(ComponentNames, AreKeptApartByOwner) {
  TComponent a(nullptr), b(nullptr);
  auto* inA = new TComponent(&a);
  auto* inB = new TComponent(&b);
  inA->SetName("Label1");
  inB->SetName("LABEL1");
  EXPECT_EQ(a.FindComponent("label1"), inA);
  EXPECT_EQ(b.FindComponent("label1"), inB);
}

}  // namespace
