// JSON of records with the program-wide settings: members in order with defaults left out, the engine's
// value types, type names where a value stands for its base, and the defaults the start-up installs.
#include "platform/json_helper.h"

#include <gtest/gtest.h>

#include "engine/math.h"
#include "platform/g.h"
#include "platform/store/molpay_bridge.h"

namespace sixfold {
namespace {

struct Shape : JsonRecord<Shape> {
  std::string name;
  template <class F>
  void JsonFields(F& f) {
    f("name", name);
  }
};
// Names Shape as its base, so a pointer to Shape can hold a Circle and the serializer can still
// reach the Circle's own fields.
struct Circle : JsonRecord<Circle, Shape> {
  float radius = 0;
  template <class F>
  void JsonFields(F& f) {
    // This function hides the one in Shape instead of adding to it, so the inherited name has to
    // be listed again or it would be lost.
    f("name", name), f("radius", radius);
  }
};

// Needs no JsonRecord base: a plain struct with JsonFields is enough where no other type stands in
// for it.
struct Inner {
  int32_t count = 0;
  template <class F>
  void JsonFields(F& f) {
    f("count", count);
  }
  bool operator==(const Inner&) const = default;
};

// One member of each kind the serializer handles. The order of the calls in JsonFields, not that
// of the declarations, fixes the order in the text.
struct Sample {
  bool on = false;
  int32_t number = 0;
  double ratio = 0;
  std::string text;
  Vec2 at{0, 0};
  Vec3 turn{0, 0, 0};
  Color tint = Color::Clear();
  Rect area;
  Inner inner;
  std::vector<int32_t> list;
  std::shared_ptr<Shape> shape;
  template <class F>
  void JsonFields(F& f) {
    f("on", on), f("number", number), f("ratio", ratio), f("text", text), f("at", at), f("turn", turn);
    f("tint", tint), f("area", area), f("inner", inner), f("list", list), f("shape", shape);
  }
};

// The smallest record with a replaceable member, for comparing settings with and without type
// names.
struct Holder {
  std::shared_ptr<Shape> shape;
  template <class F>
  void JsonFields(F& f) {
    f("shape", shape);
  }
};

struct JsonHelperTest : testing::Test {
  static void SetUpTestSuite() {
    // The binder is shared by the whole program, so the static makes the registration happen just
    // once. Circle must be known before a test reads its type name back; Shape needs no entry, as
    // a member of exactly its declared type is written without a name.
    static bool once = [] {
      JsonHelper::Binder().Register<Circle>(JsonHelper::kAssembly, "sixfold.Circle");
      return true;
    }();
    (void)once;
  }
  JsonSerializer serializer{JsonHelper::JsonSerializerSettings()};
};

TEST_F(JsonHelperTest, TheProgramSettingsConvertTheEngineTypesNameTypesAutomaticallyAndLeaveDefaultsOut) {
  const JsonSerializerSettings& settings = JsonHelper::JsonSerializerSettings();
  // Asserted, not just expected, because the loop below indexes four converters.
  ASSERT_EQ(settings.Converters.size(), 4u);
  const std::type_index order[] = {typeid(Vec2), typeid(Vec3), typeid(Color), typeid(Rect)};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(settings.Converters[i]->Type(), order[i]) << i;
  EXPECT_EQ(settings.TypeNameHandling, TypeNameHandling::Auto);
  EXPECT_EQ(settings.DefaultValueHandling, DefaultValueHandling::Ignore);
  EXPECT_EQ(&JsonHelper::JsonSerializerSettings(), &settings) << "made once";

  EXPECT_EQ(serializer.Serialize(Sample{}), R"({"inner":{},"list":[]})")
      << "a record and a list are written also when empty; the rest is at its default, the colour all zero";

  Sample s;
  // Each member is moved off its default, as one left there would vanish from the text. In a
  // vector or colour the zero parts are still written: turn shows x and y as 0.0 beside z.
  s.on = true, s.number = -3, s.ratio = 0.5, s.text = "hé|`", s.at = {1, 2}, s.turn = {0, 0, 3};
  s.tint = Color::White(), s.area = {1, 2, 3, 4}, s.inner.count = 7, s.list = {4, 5};
  EXPECT_EQ(serializer.Serialize(s),
            R"({"on":true,"number":-3,"ratio":0.5,"text":"hé|`","at":{"x":1.0,"y":2.0},)"
            R"("turn":{"x":0.0,"y":0.0,"z":3.0},"tint":{"r":1.0,"g":1.0,"b":1.0,"a":1.0},)"
            R"("area":{"x":1.0,"y":2.0,"width":3.0,"height":4.0},"inner":{"count":7},"list":[4,5]})");

  // Reading the text back and comparing member by member shows that nothing is lost on the way,
  // the accented letter and the separators of the wire format included.
  const Sample back = serializer.Deserialize<Sample>(serializer.Serialize(s));
  EXPECT_EQ(back.text, s.text);
  EXPECT_EQ(back.at, s.at);
  EXPECT_EQ(back.turn, s.turn);
  EXPECT_EQ(back.tint, s.tint);
  EXPECT_EQ(back.area, s.area);
  EXPECT_EQ(back.inner, s.inner);
  EXPECT_EQ(back.list, s.list);

  Sample kept;
  kept.number = 9;
  // Populate fills an existing object, unlike Deserialize, which starts from a new one; that is
  // why the 9 set before can survive.
  serializer.Populate(JsonNode::parse(R"({"text":"x"})"), kept);
  EXPECT_EQ(kept.number, 9) << "a member missing from the text keeps its value";
  EXPECT_EQ(kept.text, "x");
}

TEST_F(JsonHelperTest, AValueOfAnotherTypeThanItsMemberCarriesItsTypeNameAndIsMadeAgainFromIt) {
  Sample s;
  auto circle = std::make_shared<Circle>();
  circle->name = "c", circle->radius = 2;
  s.shape = circle;
  const std::string text = serializer.Serialize(s);
  // The name consists of the registered type and its assembly, and comes before the fields so that
  // the right type can be made first.
  EXPECT_NE(text.find(R"("shape":{"$type":"sixfold.Circle, sixfold","name":"c","radius":2.0})"),
            std::string::npos)
      << text;
  const Sample back = serializer.Deserialize<Sample>(text);
  auto* read = dynamic_cast<Circle*>(back.shape.get());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->radius, 2);

  s.shape = std::make_shared<Shape>();
  s.shape->name = "plain";
  EXPECT_EQ(serializer.ToJson(s).at("shape").dump(), R"({"name":"plain"})")
      << "the member's own type is not named";
  // Without type names the Circle's radius is still written, since the fields come from the object
  // itself, but nothing in the text tells a reader to make a Circle.
  EXPECT_EQ(JsonSerializer(JsonSerializerSettings{}).Serialize(Holder{circle}),
            R"({"shape":{"name":"c","radius":2.0}})")
      << "settings without type names write none";

  // Both parts of the name must match a registration: first the type is unknown, then Circle is
  // asked for under another assembly. Either throws instead of falling back to the member's own
  // type.
  EXPECT_THROW(serializer.Deserialize<Sample>(R"({"shape":{"$type":"sixfold.Square, sixfold"}})"),
               std::runtime_error);
  EXPECT_THROW(serializer.Deserialize<Sample>(R"({"shape":{"$type":"sixfold.Circle, other"}})"),
               std::runtime_error);
}

TEST_F(JsonHelperTest, TheBinderKeepsEachAnswerAndLearnsANameRegisteredLater) {
  JsonTypeBinder binder;
  // Asking before the registration matters: the binder remembers its answers, and a remembered
  // null must not hide the name once it is registered.
  EXPECT_EQ(binder.BindToType("a", "T"), nullptr);
  binder.Register<Circle>("a", "T");
  // The pointer is kept to compare it later: registering another type must neither move nor
  // replace a factory already handed out.
  const JsonTypeBinder::Factory* first = binder.BindToType("a", "T");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(binder.BindToType("a", "T"), first);
  EXPECT_TRUE(dynamic_cast<Circle*>((*first)().get()));
  binder.Register<Shape>("a", "U");
  EXPECT_EQ(binder.BindToType("a", "T"), first) << "an earlier answer stays valid";
}

TEST_F(JsonHelperTest, TheStartUpInstallsTheDefaultsAndTheSerializer) {
  // Must come first: it puts in place the serializer and the default settings that the calls below
  // use without naming any.
  G::Init();
  ASSERT_TRUE(G::JsonSerializer());
  EXPECT_EQ(G::JsonSerializer()->Serialize(Inner{}), "{}");
  EXPECT_EQ(JsonConvert::SerializeObject(Inner{}), "{}") << "writes without settings use the program's";
  EXPECT_EQ(JsonConvert::SerializeObject(std::string("say \"hi\"")), R"("say \"hi\"")")
      << "a push message as logged";
  MolPay::PayResultData paid;
  paid.IsSuccess = true, paid.ReferenceId = "r", paid.VirtualCurrencyAmount = 250;
  // Only the three members set above appear, and the amount is written as a whole number, without
  // a decimal part.
  EXPECT_EQ(paid.ToJson(), R"({"IsSuccess":true,"ReferenceId":"r","VirtualCurrencyAmount":250})");
}

}  // namespace
}  // namespace sixfold
