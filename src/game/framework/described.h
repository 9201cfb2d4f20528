#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <string_view>
#include <type_traits>

namespace kestrum {

// A record whose public members are listed with BOOST_DESCRIBE_STRUCT.
template <class T>
concept Described = boost::describe::has_describe_members<std::remove_const_t<T>>::value;

// Calls visit(name, pointer) for each listed member, those of the bases first.
template <Described T, class Visit>
void ForEachMember(Visit visit) {
  using namespace boost::describe;
  using Members =
      describe_members<std::remove_const_t<T>, mod_public | mod_inherited | mod_any_member>;
  boost::mp11::mp_for_each<Members>(
      [&](auto member) { visit(std::string_view(member.name), member.pointer); });
}

// Calls visit(name, field) for each listed field, static ones too.
template <Described T, class Visit>
void ForEachField(T& record, Visit visit) {
  ForEachMember<T>([&]<class Pointer>(std::string_view name, Pointer pointer) {
    if constexpr (std::is_member_object_pointer_v<Pointer>) {
      visit(name, record.*pointer);
    } else if constexpr (std::is_pointer_v<Pointer> &&
                         std::is_object_v<std::remove_pointer_t<Pointer>>) {
      visit(name, *pointer);
    }
  });
}

}  // namespace kestrum
