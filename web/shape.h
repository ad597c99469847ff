// The plain JavaScript objects the logic's values go out as, each shape
// declared once: its name, as web/site/types.d.ts declares it, and its fields,
// each with where it is read from the C++ value:
//
//   const Shape<layouts::Rect> kRect{"Rect", {{"left", &layouts::Rect::left}, {"top", &layouts::Rect::top}}};
//   kRect(rect);  // {left, top}
//
// A field is a data member (texts, numbers, flags, optionals as null, vectors
// as arrays), a data member with the shape it goes out as, or a function of
// the value for what is computed; a field whose value is undefined is left
// out. Every shape is listed in shapes(), which the tests' module hands over,
// so that a test holds the declarations to the fields sent.
#pragma once

#include <emscripten/val.h>

#include <cstring>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace web {

using emscripten::val;

// A value as JavaScript takes it.
inline val valOf(val v) { return v; }
inline val valOf(const std::string& s) { return val(s); }
inline val valOf(std::string_view s) { return val(std::string(s)); }
inline val valOf(const char* s) { return s ? val(std::string(s)) : val::null(); }
template <class N>
requires std::is_arithmetic_v<N> val valOf(N n) { return val(n); }
template <class X>
val valOf(const std::optional<X>& x) {
    return x ? valOf(*x) : val::null();
}
template <class X>
val valOf(const std::vector<X>& xs) {
    val array = val::array();
    for (const X& x : xs) array.call<void>("push", valOf(x));
    return array;
}

// Every shape: its name and its fields' names, in the order sent.
struct ShapeNames {
    std::string name;
    std::vector<std::string> fields;
};
std::vector<ShapeNames>& shapes();

template <class T>
class Shape {
public:
    // A field: its name, and how it is read, by a function of the field (no
    // std::function: one for each field would weigh on the module).
    class Field {
    public:
        template <class M>
        requires(!std::is_function_v<M>) Field(const char* name, M T::*member) : name_(name), get_(&Field::read<M>) {
            keep(member);
        }
        template <class M, class U>
        Field(const char* name, M T::*member, const Shape<U>& shape)
            : name_(name), get_(&Field::readAs<M, U>), shape_(&shape) {
            keep(member);
        }
        // A function of the value with no capture, as a lambda `[](const T&) { … }`.
        template <class F>
        requires(!std::is_member_pointer_v<F> && std::is_empty_v<F> && std::is_invocable_v<const F&, const T&>)
            Field(const char* name, F)
            : name_(name), get_(&Field::compute<F>) {}

    private:
        friend class Shape;
        using Member = int T::*;

        template <class M>
        void keep(M T::*member) {
            static_assert(sizeof member == sizeof(Member));
            std::memcpy(member_, &member, sizeof member);
        }
        template <class M>
        M T::*kept() const {
            M T::*member;
            std::memcpy(&member, member_, sizeof member);
            return member;
        }
        template <class M>
        static val read(const Field& f, const T& v) {
            return valOf(v.*f.kept<M>());
        }
        template <class M, class U>
        static val readAs(const Field& f, const T& v) {
            return (*static_cast<const Shape<U>*>(f.shape_))(v.*f.kept<M>());
        }
        template <class F>
        static val compute(const Field&, const T& v) {
            return valOf(F{}(v));
        }

        const char* name_;
        val (*get_)(const Field&, const T&);
        const void* shape_ = nullptr;
        alignas(Member) unsigned char member_[sizeof(Member)] = {};
    };

    Shape(const char* name, std::initializer_list<Field> fields) : fields_(fields) {
        ShapeNames names{name, {}};
        for (const Field& f : fields_) names.fields.emplace_back(f.name_);
        shapes().push_back(std::move(names));
    }

    val operator()(const T& v) const {
        val object = val::object();
        for (const Field& f : fields_)
            if (val field = f.get_(f, v); !field.isUndefined()) object.set(f.name_, field);
        return object;
    }
    val operator()(std::span<const T> vs) const {
        val array = val::array();
        for (const T& v : vs) array.call<void>("push", (*this)(v));
        return array;
    }
    val operator()(const std::optional<T>& v) const { return v ? (*this)(*v) : val::null(); }

private:
    std::vector<Field> fields_;
};

}  // namespace web
