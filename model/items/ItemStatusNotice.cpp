/*
 * Resolves the receiver on each call, so SetSink takes effect at once.
 */
#include "model/items/ItemStatusNotice.h"

#include "model/combat/CharaStatusHolder.h"

ItemStatusNoticeSink& ItemStatusNotice::Sink() {
    return sSink != nullptr ? *sSink : CharaStatusHolder::NoticeSink();
}
