/*
 * Supplies the JSON serializer with its program-wide settings and maps type names in the text to
 * registered factories. JsonHelper builds the settings once around one shared binder. On writing,
 * WriteTypeName asks that binder for a name; on reading, MadeByTypeName splits the name again and
 * calls the factory found. JsonConvert keeps a default serializer, plain until settings are
 * installed.
 */
#include "platform/json_helper.h"

#include "engine/math.h"

namespace sixfold {
namespace {

// The engine's value types as objects of their named components; all of them zero is the type's default.
template <class T>
class ComponentConverter : public JsonConverter {
 public:
  using Members = std::vector<std::pair<const char*, float T::*>>;
  explicit ComponentConverter(Members members) : m_members(std::move(members)) {}
  std::type_index Type() const override { return typeid(T); }
  JsonNode Write(const void* value) const override {
    JsonNode out = JsonNode::object();
    for (const auto& [name, member] : m_members) out[name] = static_cast<const T*>(value)->*member;
    return out;
  }
  // An opaque black Color (0, 0, 0, 1) is not the default because of its a, while a Vec2 of (0, 0)
  // is.
  bool IsDefault(const void* value) const override {
    for (const auto& [name, member] : m_members)
      if (static_cast<const T*>(value)->*member != 0) return false;
    return true;
  }
  void Read(const JsonNode& json, void* value) const override {
    // A component missing from the JSON keeps the value it already has.
    for (const auto& [name, member] : m_members)
      if (const auto it = json.find(name); it != json.end())
        static_cast<T*>(value)->*member = it->template get<float>();
  }

 private:
  Members m_members;
};

JsonSerializerSettings MakeProgramSettings() {
  JsonSerializerSettings settings;
  // The names given here become the JSON member names, so Rect's w and h appear as width and
  // height.
  settings.Converters = {
      std::make_shared<ComponentConverter<Vec2>>(
          ComponentConverter<Vec2>::Members{{"x", &Vec2::x}, {"y", &Vec2::y}}),
      std::make_shared<ComponentConverter<Vec3>>(
          ComponentConverter<Vec3>::Members{{"x", &Vec3::x}, {"y", &Vec3::y}, {"z", &Vec3::z}}),
      std::make_shared<ComponentConverter<Color>>(ComponentConverter<Color>::Members{
          {"r", &Color::r}, {"g", &Color::g}, {"b", &Color::b}, {"a", &Color::a}}),
      std::make_shared<ComponentConverter<Rect>>(ComponentConverter<Rect>::Members{
          {"x", &Rect::x}, {"y", &Rect::y}, {"width", &Rect::w}, {"height", &Rect::h}}),
  };
  settings.TypeNameHandling = TypeNameHandling::Auto;
  // The binder is a static object, so the shared pointer gets a deleter that does nothing; the
  // usual one would delete static storage.
  settings.Binder = std::shared_ptr<JsonTypeBinder>(&JsonHelper::Binder(), [](JsonTypeBinder*) {});
  settings.DefaultValueHandling = DefaultValueHandling::Ignore;
  return settings;
}

const JsonSerializerSettings* s_defaultSettings = nullptr;

}  // namespace

const JsonTypeBinder::Factory* JsonTypeBinder::BindToType(std::string_view assembly,
                                                          std::string_view type) const {
  // The lock is needed even in this const method, since the look-up fills the m_bound cache.
  std::lock_guard lock(m_mutex);
  const auto key = std::make_pair(std::string(assembly), std::string(type));
  if (const auto it = m_bound.find(key); it != m_bound.end()) return it->second;
  const Factory* found = nullptr;
  // There is no early exit, so of two entries with the same name the later one wins. The pointer
  // refers into m_types, whose entries must stay in place while it is used.
  for (const Known& known : m_types)
    if (known.name.assembly == assembly && known.name.type == type) found = &known.make;
  // A miss is cached too, as null.
  m_bound.emplace(key, found);
  return found;
}

std::optional<JsonTypeBinder::Name> JsonTypeBinder::BindToName(std::type_index type) const {
  std::lock_guard lock(m_mutex);
  for (const Known& known : m_types)
    if (known.type == type) return known.name;
  return std::nullopt;
}

JsonTypeBinder& JsonHelper::Binder() {
  static JsonTypeBinder binder;
  return binder;
}

const JsonSerializerSettings& JsonHelper::JsonSerializerSettings() {
  // The qualified name is required, because inside JsonHelper the plain one means this method.
  static const sixfold::JsonSerializerSettings settings = MakeProgramSettings();
  return settings;
}

void JsonSerializer::WriteTypeName(std::type_index type, JsonNode& out) const {
  if (!m_settings.Binder) return;
  const auto name = m_settings.Binder->BindToName(type);
  // Failing here avoids writing an object whose type could not be found again on reading.
  if (!name)
    throw std::runtime_error(std::string("JSON of a type without a registered name: ") + type.name());
  out["$type"] = name->type + ", " + name->assembly;
}

// Null means that no type name applies; a name that is present but malformed or unregistered
// throws instead. "Shop.Item, Game, Version=1" is cut at the first comma into the type "Shop.Item"
// and, after the leading space and the rest are removed, the assembly "Game".
std::shared_ptr<JsonObject> JsonSerializer::MadeByTypeName(const JsonNode& in) const {
  const auto it = in.find("$type");
  if (m_settings.TypeNameHandling == TypeNameHandling::None || !m_settings.Binder || it == in.end())
    return nullptr;
  const std::string text = it->get<std::string>();
  const size_t comma = text.find(',');
  if (comma == std::string::npos) throw std::runtime_error("JSON type name without an assembly: " + text);
  const std::string type = text.substr(0, comma);
  std::string assembly = text.substr(comma + 1);
  assembly.erase(0, assembly.find_first_not_of(' '));
  assembly = assembly.substr(0, assembly.find(','));  // a full name's version and the rest are not compared
  const JsonTypeBinder::Factory* make = m_settings.Binder->BindToType(assembly, type);
  if (!make) throw std::runtime_error("JSON of an unknown type: " + text);
  return (*make)();
}

// Only the pointer is stored, so the settings must stay alive while installed. Null brings back
// the plain serializer.
void JsonConvert::SetDefaultSettings(const sixfold::JsonSerializerSettings* settings) {
  s_defaultSettings = settings;
}

const JsonSerializer& JsonConvert::Default() {
  static const JsonSerializer plain{JsonSerializerSettings{}};
  static std::unique_ptr<JsonSerializer> installed;
  static const JsonSerializerSettings* installedFrom = nullptr;
  if (!s_defaultSettings) return plain;
  // The address is compared, not the content, so editing installed settings in place does not
  // trigger a rebuild. A rebuild destroys the previous serializer, and a reference obtained
  // earlier must not be used after it.
  if (installedFrom != s_defaultSettings) {
    installed = std::make_unique<JsonSerializer>(*s_defaultSettings);
    installedFrom = s_defaultSettings;
  }
  return *installed;
}

}  // namespace sixfold
