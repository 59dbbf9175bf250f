#pragma once

#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <variant>

#include "engine/Component.h"

namespace vm {

using Value = std::variant<std::monostate, bool, int, float, std::string>;

/// Something a component does that can be called by name.
struct Operation {
  size_t arity = 0;
  /// Throws std::invalid_argument when an argument is of the wrong kind.
  std::function<Value(Component&, std::span<const Value>)> call;
};

namespace detail {

template <class T>
auto FromValue(const Value& value) {
  if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    if (const auto* number = std::get_if<int>(&value)) return static_cast<T>(*number);
    if (const auto* flag = std::get_if<bool>(&value)) return static_cast<T>(*flag);
    if constexpr (std::is_floating_point_v<T>) {
      if (const auto* real = std::get_if<float>(&value)) return static_cast<T>(*real);
    }
  } else {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
  }
  throw std::invalid_argument("an argument is of the wrong kind");
}

template <class T>
Value ToValue(T result, Component& owner) {
  if constexpr (std::is_same_v<T, Routine>) {
    owner.Run(std::move(result));
  } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, float>) {
    return result;
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    return static_cast<int>(result);
  } else if constexpr (std::is_convertible_v<T, std::string_view>) {
    return std::string(result);
  }
  return {};
}

/// `Self` is void for an operation that needs no component.
template <class Self, class... Arguments, class Callable, size_t... I>
Operation Bind(Callable callable, std::index_sequence<I...>) {
  return {sizeof...(I),
          [callable](Component& component, [[maybe_unused]] std::span<const Value> values) -> Value {
            const auto invoke = [&] {
              if constexpr (std::is_void_v<Self>) {
                return callable(FromValue<std::decay_t<Arguments>>(values[I])...);
              } else {
                return std::invoke(callable, dynamic_cast<Self&>(component),
                                   FromValue<std::decay_t<Arguments>>(values[I])...);
              }
            };
            if constexpr (std::is_void_v<decltype(invoke())>) {
              invoke();
              return {};
            } else {
              return ToValue(invoke(), component);
            }
          }};
}

}  // namespace detail

/// A name that scenes can give as `component`, with its operations.
class ComponentType {
 public:
  template <class Result, class Self, class... Arguments>
  ComponentType& Add(std::string_view operation, Result (Self::*method)(Arguments...)) {
    return Put<Self, Arguments...>(operation, method);
  }
  template <class Result, class Self, class... Arguments>
  ComponentType& Add(std::string_view operation, Result (Self::*method)(Arguments...) const) {
    return Put<Self, Arguments...>(operation, method);
  }
  template <class Result, class... Arguments>
  ComponentType& Add(std::string_view operation, Result (*function)(Arguments...)) {
    return Put<void, Arguments...>(operation, function);
  }
  /// An operation made from a table's row: `[&row](StoryManager& self, int page) { ... }`.
  template <class Lambda>
  ComponentType& Add(std::string_view operation, Lambda lambda) {
    return PutLambda(operation, std::function(std::move(lambda)));
  }

  std::string name;
  size_t index = 0;
  std::function<std::unique_ptr<Component>()> create;
  std::map<std::string, Operation, std::less<>> operations;

 private:
  template <class Result, class Self, class... Arguments>
  ComponentType& PutLambda(std::string_view operation, std::function<Result(Self&, Arguments...)> function) {
    return Put<Self, Arguments...>(operation, std::move(function));
  }
  template <class Self, class... Arguments>
  ComponentType& Put(std::string_view operation, auto callable) {
    operations[std::string(operation)] =
        detail::Bind<Self, Arguments...>(std::move(callable), std::index_sequence_for<Arguments...>());
    return *this;
  }
};

/// Every component type of the program.
class Catalogue {
 public:
  /// Starts with the engine's own.
  Catalogue();

  /// `arguments` go to T's constructor, so that one class can serve a whole family of names.
  template <class T, class... Arguments>
  ComponentType& Add(std::string_view name, Arguments... arguments) {
    ComponentType& type = NewType(name);
    type.create = [=]() -> std::unique_ptr<Component> { return std::make_unique<T>(arguments...); };
    T::template ListOperations<T>(type);
    return type;
  }
  const ComponentType* Find(std::string_view name) const;
  size_t Count() const { return types.size(); }

 private:
  ComponentType& NewType(std::string_view name);

  std::map<std::string, ComponentType, std::less<>> types;
};

/// An operation together with the component to call it on.
struct BoundOperation {
  Component* component = nullptr;
  const Operation* operation = nullptr;

  explicit operator bool() const { return operation != nullptr; }
};

/// The components of one node answer together, so a window's mechanic adds operations to the window's name.
BoundOperation FindOperation(const Node& node, std::string_view name, Component* preferred = nullptr);

}  // namespace vm
