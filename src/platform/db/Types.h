#pragma once
// Enumerations shared by the dataset classes.

namespace kf::db {

enum class FieldType { Unknown, String, Integer, Float, BCD, Date, DateTime, Memo, Blob };

enum class DataSetState { Inactive, Browse, Edit, Insert };

// Kind of change a row carries in the cached-updates buffer.
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };

} // namespace kf::db
