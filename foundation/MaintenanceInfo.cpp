/*
 * Binds each JSON key to the field of the same name for JsonRecordReader::Parse.
 */
#include "foundation/MaintenanceInfo.h"

#include "foundation/JsonRecordReader.h"

void MaintenanceInfo::ReadJson(JsonRecordReader& reader) {
    reader.Field("f", f);
    reader.Field("t", t);
    reader.Field("m", m);
    reader.Field("u", u);
    reader.Field("d", d);
    reader.Field("v", v);
}
