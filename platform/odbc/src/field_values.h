#pragma once
// Moving values between the members of a record class and the driver.
#include "driver_api.h"
#include "odbc/field_exchange.h"

namespace vorn::odbc {

api::CType DriverTypeOf(FieldKind kind);
// The member's value (never null: the caller decides whether the field is null).
api::Value ReadMember(const FieldBinding& field);
// Sets the member; a null value sets the pseudo-null.
void WriteMember(const FieldBinding& field, const api::Value& value);
bool HoldsPseudoNull(const FieldBinding& field);
void SetPseudoNull(const FieldBinding& field);
bool SameValue(const api::Value& a, const api::Value& b);

}  // namespace vorn::odbc
