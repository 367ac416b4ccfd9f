// What ATK reads from the nodes that stand for the program's objects, without a bus: a
// slider's value, in words too, and a client setting it (in range, on the window thread;
// refused out of range, when not a number and while it cannot act), a picture's
// description, a radio button's group, and each of the platform's states as the ATK
// state a reader sees.
#include "platform/accessibility/AtkNode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classes/ClassBuilder.h"
#include "platform/forms/Application.h"
#include "tests/harness/Harness.h"

namespace {

// An object of every kind the test needs, described as its fields say.
class TDescribed : public TObject {
  TM_CLASS_INFO
 public:
  TAccessibleRole Role = TAccessibleRole::Slider;
  TAccessibleStates States = asVisible | asShowing | asEnabled;
  TAccessibleValue Value{0, 10, 4, 1, "four"};
  std::vector<double> SetTo;
  std::vector<TObject*> Group;
};

const TClassInfo& TDescribed::StaticClass() {
  static const TClassInfo info = [] {
    TClassBuilder<TDescribed> b("TDescribedForAtk", &TObject::StaticClass());
    b.AccessibleRole([](const TDescribed& d) { return d.Role; })
        .AccessibleStates([](const TDescribed& d) { return d.States; })
        .AccessibleValue([](const TDescribed& d) { return d.Value; })
        .AccessibleSetValue([](TDescribed& d, double v) { d.SetTo.push_back(v); })
        .AccessibleImageDescription([](const TDescribed&) { return "a staff with one sharp"; })
        .AccessibleRelations([](const TDescribed& d) {
          return std::vector<TAccessibleRelation>{{TAccessibleRelationType::MemberOf, d.Group}};
        });
    return b.Build();
  }();
  return info;
}

// The nodes of the test's objects; a value set is posted as the bridge posts it.
class TTestTree : public TAtkTree {
 public:
  ~TTestTree() override {
    for (auto& [object, node] : nodes_) {
      DataOf(node).Forget();
      AtkLibrary().ObjectUnref(node);
    }
  }
  AtkObject* Root() override { return nullptr; }
  AtkObject* NodeOf(TObject& object) override {
    for (auto& [o, node] : nodes_)
      if (o == &object) return node;
    AtkObject* node = NewAtkNode(NodeKindOf(object), std::make_unique<TObjectNode>(object));
    nodes_.emplace_back(&object, node);
    return node;
  }
  std::vector<AtkObject*> ChildrenOf(AtkObject*) override { return {}; }
  AtkObject* ParentOf(AtkObject*) override { return nullptr; }
  bool GrabFocus(AtkObject*) override { return false; }
  int Scale() const override { return 1; }

 private:
  std::vector<std::pair<TObject*, AtkObject*>> nodes_;
};

class AtkNodeTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    RegisterAtkNodeTypes(AtkLibrary());
    SetAtkTree(&tree);
  }
  void TearDown() override {
    SetAtkTree(nullptr);
    PlatformTest::TearDown();
  }
  TTestTree tree;
};

GValue Number(GType type, double x) {
  GValue g = G_VALUE_INIT;
  g_value_init(&g, type);
  if (type == G_TYPE_INT)
    g_value_set_int(&g, static_cast<int>(x));
  else
    g_value_set_double(&g, x);
  return g;
}

// The older call, which clients made before atk_value_set_value and which answers
// whether the value was taken.
bool SetCurrentValue(AtkValue* v, GValue value) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  const bool taken = atk_value_set_current_value(v, &value);
#pragma GCC diagnostic pop
  g_value_unset(&value);
  return taken;
}

// The object attribute "valuetext", "(none)" when there is none.
std::string ValueText(AtkObject* node) {
  AtkAttributeSet* attributes = atk_object_get_attributes(node);
  std::string found = "(none)";
  for (GSList* a = attributes; a; a = a->next) {
    const auto* attribute = static_cast<const AtkAttribute*>(a->data);
    if (std::string_view(attribute->name) == "valuetext") found = attribute->value;
  }
  atk_attribute_set_free(attributes);
  return found;
}

TEST_F(AtkNodeTest, ASliderGivesItsValueAndTakesOnlyValuesInItsRange) {
  TDescribed slider;
  AtkObject* node = tree.NodeOf(slider);
  EXPECT_EQ(atk_object_get_role(node), ATK_ROLE_SLIDER);
  ASSERT_TRUE(ATK_IS_VALUE(node)) << "a slider has no AtkValue";
  AtkValue* v = ATK_VALUE(node);
  gdouble current = -1;
  gchar* text = nullptr;
  atk_value_get_value_and_text(v, &current, &text);
  EXPECT_EQ(current, 4);
  EXPECT_STREQ(text, "four");
  g_free(text);
  AtkRange* range = atk_value_get_range(v);
  EXPECT_EQ(atk_range_get_lower_limit(range), 0);
  EXPECT_EQ(atk_range_get_upper_limit(range), 10);
  atk_range_free(range);
  EXPECT_EQ(atk_value_get_increment(v), 1);
  // Orca 43 reads a value's words from the object's attributes, else the number.
  EXPECT_EQ(ValueText(node), "four");
  slider.Value.Text.clear();
  EXPECT_EQ(ValueText(node), "(none)");

  // Refused at once, through the new call and the old one.
  for (const double refused : {-1.0, 10.5, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_FALSE(SetCurrentValue(v, Number(G_TYPE_DOUBLE, refused))) << refused;
    atk_value_set_value(v, refused);
  }
  GValue word = G_VALUE_INIT;
  g_value_init(&word, G_TYPE_STRING);
  EXPECT_FALSE(SetCurrentValue(v, word));
  slider.States &= ~asEnabled;  // a client can no more work it than the mouse could
  EXPECT_FALSE(SetCurrentValue(v, Number(G_TYPE_DOUBLE, 5)));
  slider.States |= asEnabled;

  EXPECT_TRUE(SetCurrentValue(v, Number(G_TYPE_INT, 7)));
  atk_value_set_value(v, 10);
  EXPECT_TRUE(slider.SetTo.empty()) << "a value was set during the client's call";
  Application->ProcessMessages();
  EXPECT_EQ(slider.SetTo, (std::vector<double>{7, 10}));
}

TEST_F(AtkNodeTest, APictureSaysWhatItShowsAndARadioButtonNamesItsGroup) {
  TDescribed image, first, second;
  image.Role = TAccessibleRole::Image;
  AtkObject* imageNode = tree.NodeOf(image);
  EXPECT_EQ(atk_object_get_role(imageNode), ATK_ROLE_IMAGE);
  ASSERT_TRUE(ATK_IS_IMAGE(imageNode));
  EXPECT_STREQ(atk_image_get_image_description(ATK_IMAGE(imageNode)), "a staff with one sharp");

  first.Role = second.Role = TAccessibleRole::RadioButton;
  first.Group = second.Group = {&first, &second};
  AtkObject* node = tree.NodeOf(second);
  EXPECT_EQ(atk_object_get_role(node), ATK_ROLE_RADIO_BUTTON);
  AtkRelationSet* relations = atk_object_ref_relation_set(node);
  AtkRelation* group = atk_relation_set_get_relation_by_type(relations, ATK_RELATION_MEMBER_OF);
  ASSERT_NE(group, nullptr) << "no member-of relation";
  GPtrArray* targets = atk_relation_get_target(group);
  ASSERT_EQ(targets->len, 2u);
  EXPECT_EQ(g_ptr_array_index(targets, 0), tree.NodeOf(first));
  EXPECT_EQ(g_ptr_array_index(targets, 1), node);
  g_object_unref(relations);
}

TEST_F(AtkNodeTest, EachStateReachesTheReaderAsItsAtkState) {
  TDescribed object;
  AtkObject* node = tree.NodeOf(object);
  for (const auto& [flag, state] : kAtkStates) {
    object.States = flag;
    AtkStateSet* set = atk_object_ref_state_set(node);
    EXPECT_TRUE(atk_state_set_contains_state(set, state)) << atk_state_type_get_name(state);
    g_object_unref(set);
  }
  object.States = 0;
  AtkStateSet* none = atk_object_ref_state_set(node);
  EXPECT_TRUE(atk_state_set_is_empty(none));
  g_object_unref(none);
}

}  // namespace
