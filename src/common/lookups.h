// A value of the row that a code names: the customer's name beside the customer's number.
#pragma once

#include "store/store.h"

namespace workshop {

class Installation;

/// Whether a script may be given what the field holds, or look a row up by it: never a password or its hash,
/// and a cost only to a user who may see costs, as every list and print does.
bool mayReveal(const Installation& installation, const Column& field);

/// The field of the first row that passes; blank, in the field's own type, when none does.
Value firstValue(const Reader& reader, const Column& result, const Condition& condition);

template <class T>
T getfldname(const Reader& reader, const Value& code, const Column& key, const Field<T>& result)
{
    return reader.lookUp(result, key, code);
}

template <class T>
T get2fldname(const Reader& reader, const Value& code1, const Value& code2, const Column& key1,
              const Column& key2, const Field<T>& result)
{
    return Field<T>::from(firstValue(reader, result, equals(key1, code1) && equals(key2, code2)));
}

template <class T>
T get3fldname(const Reader& reader, const Value& code1, const Value& code2, const Value& code3,
              const Column& key1, const Column& key2, const Column& key3, const Field<T>& result)
{
    const Condition keys = equals(key1, code1) && equals(key2, code2) && equals(key3, code3);
    return Field<T>::from(firstValue(reader, result, keys));
}

/// For showing: an unknown code gives an empty text rather than a 0. The result may be computed from the row.
Value getname1(const Reader& reader, const Value& code, const Column& key,
               const std::function<Value(const Row&)>& result);
Value getname1(const Reader& reader, const Value& code, const Column& key, const Column& result);

/// The `results` of up to `rowCount` rows, one after the other, with a comma after each row when more than
/// one was asked for. Of a numeric field, the last row's number. A blank code gives an empty text.
Value getbfldname(const Reader& reader, const Value& code, const Column& key, const Columns& results,
                  int rowCount, DateFormat format);

} // namespace workshop
