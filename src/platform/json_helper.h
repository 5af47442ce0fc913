// JSON of records: the program-wide serializer settings, a serializer made from settings, and the defaults
// that every write or read without settings of its own uses once the start-up has installed them.
//
// A record lists its members in order, each with its JSON name:
//   template <class Fields> void JsonFields(Fields& f) { f("IsSuccess", IsSuccess); f("Amount", Amount); }
// A member is a bool, a number, a text, a vector, a value with a converter, another record, or a shared
// pointer to a record. A pointer's record may derive from JsonObject (through JsonRecord), so that a value of
// a derived type can be named and read back.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace sixfold {

using JsonNode = nlohmann::ordered_json;
class JsonSerializer;

// Writes and reads one value type in place of the serializer's own rules.
class JsonConverter {
 public:
  virtual ~JsonConverter() = default;
  virtual std::type_index Type() const = 0;
  virtual JsonNode Write(const void* value) const = 0;
  virtual void Read(const JsonNode& json, void* value) const = 0;
  // Whether the value is its type's default, which the settings may leave out.
  virtual bool IsDefault(const void* value) const = 0;
};

// A record that can be written with its type's name and made again from that name.
class JsonObject {
 public:
  virtual ~JsonObject() = default;
  virtual void WriteJson(const JsonSerializer& serializer, JsonNode& out) const = 0;
  virtual void ReadJson(const JsonSerializer& serializer, const JsonNode& in) = 0;
};

// Resolves a type from its assembly name and type name; each answer is kept, also a type it does not know.
class JsonTypeBinder {
 public:
  using Factory = std::function<std::shared_ptr<JsonObject>()>;
  struct Name {
    std::string assembly, type;
  };

  template <class T>
  void Register(std::string assembly, std::string type) {
    std::lock_guard lock(m_mutex);
    m_types.push_back(
        {{std::move(assembly), std::move(type)}, typeid(T), [] { return std::make_shared<T>(); }});
    m_bound.clear();  // a name asked for before may be known now
  }
  // Null when no type of that name is known.
  const Factory* BindToType(std::string_view assembly, std::string_view type) const;
  std::optional<Name> BindToName(std::type_index type) const;

 private:
  struct Known {
    Name name;
    std::type_index type;
    Factory make;
  };
  mutable std::mutex m_mutex;
  std::deque<Known> m_types;  // the cache points into it
  mutable std::map<std::pair<std::string, std::string>, const Factory*> m_bound;
};

// Auto: a type name ("$type": "Type, Assembly") only where a value's type differs from its member's type.
enum class TypeNameHandling { None, Auto };
enum class DefaultValueHandling { Include, Ignore };

struct JsonSerializerSettings {
  std::vector<std::shared_ptr<const JsonConverter>> Converters;
  sixfold::TypeNameHandling TypeNameHandling = TypeNameHandling::None;
  std::shared_ptr<JsonTypeBinder> Binder;  // without one, no type name is written or read
  sixfold::DefaultValueHandling DefaultValueHandling = DefaultValueHandling::Include;
};

class JsonHelper {
 public:
  // The program-wide settings, made on first use: the converters of the engine's 2D vector, 3D vector, colour
  // and rectangle, in that order; type names only where a value's type differs from its member's, with short
  // assembly names; members at their type's default left out.
  static const sixfold::JsonSerializerSettings& JsonSerializerSettings();
  // The binder of those settings, where a record type that may stand for its base registers its name.
  static JsonTypeBinder& Binder();
  static constexpr const char* kAssembly = "sixfold";
};

struct JsonFieldProbe {
  template <class M>
  void operator()(const char*, M&) {}
};
template <class T>
concept JsonFieldRecord = requires(T& t, JsonFieldProbe& probe) { t.JsonFields(probe); };

class JsonSerializer {
 public:
  explicit JsonSerializer(sixfold::JsonSerializerSettings settings) : m_settings(std::move(settings)) {}
  const sixfold::JsonSerializerSettings& Settings() const { return m_settings; }

  template <class T>
  JsonNode ToJson(const T& value) const {
    return Write(value);
  }
  template <class T>
  std::string Serialize(const T& value) const {
    return ToJson(value).dump();
  }
  // Members missing from the text keep their value; a text that is no JSON throws.
  template <class T>
  void Populate(const JsonNode& json, T& value) const {
    Read(json, value);
  }
  template <class T>
  T Deserialize(std::string_view text) const {
    T value{};
    Read(JsonNode::parse(text), value);
    return value;
  }

  // The members of a record, for JsonRecord.
  template <class T>
  void WriteFields(const T& record, JsonNode& out) const {
    auto write = [&](const char* name, const auto& member) {
      if (m_settings.DefaultValueHandling == DefaultValueHandling::Ignore && IsDefault(member)) return;
      out[name] = Write(member);
    };
    const_cast<T&>(record).JsonFields(write);
  }
  template <class T>
  void ReadFields(const JsonNode& in, T& record) const {
    auto read = [&](const char* name, auto& member) {
      if (const auto it = in.find(name); it != in.end()) Read(*it, member);
    };
    record.JsonFields(read);
  }

 private:
  template <class M>
  struct Pointee {
    using type = void;
  };
  template <class E>
  struct Pointee<std::shared_ptr<E>> {
    using type = E;
  };
  template <class V>
  struct IsVector : std::false_type {};
  template <class E>
  struct IsVector<std::vector<E>> : std::true_type {
    using element = E;
  };

  const JsonConverter* ConverterOf(std::type_index type) const {
    for (const auto& c : m_settings.Converters)
      if (c->Type() == type) return c.get();
    return nullptr;
  }

  // Records and lists are always written, also when empty; a pointer is at its default when null.
  template <class V>
  bool IsDefault(const V& v) const {
    if (const JsonConverter* c = ConverterOf(typeid(V))) return c->IsDefault(&v);
    if constexpr (std::is_arithmetic_v<V> || std::is_same_v<V, std::string>)
      return v == V{};
    else if constexpr (!std::is_void_v<typename Pointee<V>::type>)
      return !v;
    else
      return false;
  }

  template <class V>
  JsonNode Write(const V& v) const {
    if (const JsonConverter* c = ConverterOf(typeid(V))) return c->Write(&v);
    if constexpr (std::is_same_v<V, bool> || std::is_arithmetic_v<V> ||
                  std::is_convertible_v<V, std::string>) {
      return JsonNode(v);
    } else if constexpr (IsVector<V>::value) {
      JsonNode array = JsonNode::array();
      for (const auto& e : v) array.push_back(Write(e));
      return array;
    } else if constexpr (!std::is_void_v<typename Pointee<V>::type>) {
      using E = typename Pointee<V>::type;
      if (!v) return nullptr;
      JsonNode out = JsonNode::object();
      if constexpr (std::is_base_of_v<JsonObject, E>) {
        if (m_settings.TypeNameHandling == TypeNameHandling::Auto && typeid(*v) != typeid(E))
          WriteTypeName(typeid(*v), out);
        v->WriteJson(*this, out);
      } else {
        WriteFields(*v, out);
      }
      return out;
    } else if constexpr (JsonFieldRecord<V>) {
      JsonNode out = JsonNode::object();
      WriteFields(v, out);
      return out;
    } else {
      throw std::runtime_error(std::string("JSON of a type without members or converter: ") +
                               typeid(V).name());
    }
  }

  template <class V>
  void Read(const JsonNode& j, V& v) const {
    if (const JsonConverter* c = ConverterOf(typeid(V))) return c->Read(j, &v);
    if constexpr (std::is_same_v<V, bool> || std::is_arithmetic_v<V> || std::is_same_v<V, std::string>) {
      v = j.get<V>();
    } else if constexpr (IsVector<V>::value) {
      v.clear();
      for (const JsonNode& e : j) {
        typename IsVector<V>::element element{};
        Read(e, element);
        v.push_back(std::move(element));
      }
    } else if constexpr (!std::is_void_v<typename Pointee<V>::type>) {
      using E = typename Pointee<V>::type;
      if (j.is_null()) return v.reset();
      if constexpr (std::is_base_of_v<JsonObject, E>) {
        std::shared_ptr<JsonObject> made = MadeByTypeName(j);
        if (made && !dynamic_cast<E*>(made.get()))
          throw std::runtime_error("JSON type " + j.at("$type").get<std::string>() + " is no member's type");
        if (!made) {
          if constexpr (std::is_abstract_v<E>)
            throw std::runtime_error("JSON of an abstract member without a known type name");
          else
            made = std::make_shared<E>();
        }
        made->ReadJson(*this, j);
        v = std::dynamic_pointer_cast<E>(made);
      } else {
        auto made = std::make_shared<E>();
        ReadFields(j, *made);
        v = made;
      }
    } else if constexpr (JsonFieldRecord<V>) {
      ReadFields(j, v);
    } else {
      throw std::runtime_error(std::string("JSON of a type without members or converter: ") +
                               typeid(V).name());
    }
  }

  void WriteTypeName(std::type_index type, JsonNode& out) const;
  std::shared_ptr<JsonObject> MadeByTypeName(const JsonNode& in) const;

  sixfold::JsonSerializerSettings m_settings;
};

// A record type usable through a pointer to JsonObject or to a base of its own.
template <class Derived, class Base = JsonObject>
class JsonRecord : public Base {
 public:
  void WriteJson(const JsonSerializer& serializer, JsonNode& out) const override {
    serializer.WriteFields(static_cast<const Derived&>(*this), out);
  }
  void ReadJson(const JsonSerializer& serializer, const JsonNode& in) override {
    serializer.ReadFields(in, static_cast<Derived&>(*this));
  }
};

// Writes and reads without settings of their own: with the defaults once installed, else with plain settings.
class JsonConvert {
 public:
  static void SetDefaultSettings(const sixfold::JsonSerializerSettings* settings);
  static const JsonSerializer& Default();
  template <class T>
  static std::string SerializeObject(const T& value) {
    return Default().Serialize(value);
  }
  template <class T>
  static T DeserializeObject(std::string_view text) {
    return Default().template Deserialize<T>(text);
  }
};

}  // namespace sixfold
