// The functions that a screen hangs on its fields. Each may take the field's row, or do without it.
#pragma once

#include "core/error.h"
#include "store/row.h"

namespace workshop {

class Installation;

/// `void()` or `void(Row&)`. In a grid the row is the current line. To keep the person in the field, throw
/// Refusal.
class Hook {
public:
    Hook() = default;
    template <class Function>
    requires std::invocable<Function> || std::invocable<Function, Row&> Hook(Function function)
        : m_call([function](Row* row) {
              if constexpr (std::invocable<Function>)
                  function();
              else if (row)
                  function(*row);
          })
    {
    }

    explicit operator bool() const { return static_cast<bool>(m_call); }
    void operator()(Row* row) const
    {
        if (m_call)
            m_call(row);
    }

private:
    std::function<void(Row*)> m_call;
};

/// `T()`, `T(const Row&)` or `T(Installation&, const Row&)`, where T is QString, Decimal, Date or bool.
class Computed {
public:
    Computed() = default;
    template <class Function>
    requires(!std::same_as<Function, Computed>) Computed(Function function)
    {
        const auto call = [function]([[maybe_unused]] Installation& installation,
                                     [[maybe_unused]] const Row* row) {
            if constexpr (std::invocable<Function>)
                return function();
            else if constexpr (std::invocable<Function, const Row&>)
                return function(required(row));
            else
                return function(installation, required(row));
        };
        using Result = std::invoke_result_t<decltype(call), Installation&, const Row*>;
        type = std::same_as<Result, Decimal> ? ColumnType::Number
               : std::same_as<Result, Date>  ? ColumnType::Date
               : std::same_as<Result, bool>  ? ColumnType::Logical
                                             : ColumnType::Text;
        m_call = call;
    }

    Value operator()(Installation& installation, const Row* row) const { return m_call(installation, row); }

    ColumnType type = ColumnType::Text;

private:
    static const Row& required(const Row* row)
    {
        if (!row)
            throw Error("a computed field needs a row, and the screen has bound none");
        return *row;
    }

    std::function<Value(Installation&, const Row*)> m_call;
};

using Predicate = std::function<bool()>;

} // namespace workshop
