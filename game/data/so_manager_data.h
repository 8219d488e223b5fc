#pragma once
// The empty base of every saved manager record. A record is a plain struct whose public fields are
// the saved fields, written to JSON in declaration order.
namespace td {

struct SOManagerData {};

}  // namespace td
