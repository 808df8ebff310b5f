// A small device published by hand into a RecordingHost, so that the host's
// own behaviour can be checked without the plug-in's catalogue.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "host/RecordingHost.h"

namespace hosttest {

// Fixed ids of the small device: variables 1 to 6, one per type kind, commands 10 and 11, the
// block and collections in the twenties and one method at 30.
enum : int32_t {
    kFlow = 1,       // float
    kTag = 2,        // string
    kMode = 3,       // enumerated
    kCount = 4,      // integer
    kTotal = 5,      // unsigned
    kAlarms = 6,     // bit-enumerated
    kReadFlow = 10,  // read command: reply flow, mode
    kWriteFlow = 11, // write command: request flow, mode
    kBlock = 20,
    kCollection = 21,
    kBareCollection = 22,
    kMethod = 30,
};

// The published variable's type carries only its kind: no size, range or enumerators.
inline void publishVariable(host::RecordingHost& h, int32_t id, const char* name, enumDDVariableType type) {
    CDDVariable variable(CDDDefinition(id, name, DD_KIND_VARIABLE));
    variable.setTypeInfo(new CDDType(type));
    h.addObject(&variable);
}

// The command and every listed id must already be published, since each is looked up through
// h.object and dereferenced without a check.
inline void publishSets(host::RecordingHost& h, int32_t command, std::initializer_list<int32_t> request,
                        std::initializer_list<int32_t> reply) {
    CDDTransactionRef transaction(0, *h.object(command)->getcDefinition());
    CDDDefinitionSet requestSet;
    CDDDefinitionSet replySet;
    for (int32_t id : request) requestSet.Insert(*h.object(id)->getcDefinition());
    for (int32_t id : reply) replySet.Insert(*h.object(id)->getcDefinition());
    h.setRequestSet(&transaction, &requestSet);
    h.setReplySet(&transaction, &replySet);
}

// Publishes the small device; the call log starts empty afterwards.
inline void publishDevice(host::RecordingHost& h) {
    publishVariable(h, kFlow, "flow", DD_TYPE_FLOAT);
    publishVariable(h, kTag, "tag", DD_TYPE_ASCII);
    publishVariable(h, kMode, "mode", DD_TYPE_ENUMERATED);
    publishVariable(h, kCount, "count", DD_TYPE_INTEGER);
    publishVariable(h, kTotal, "total", DD_TYPE_UNSIGNED);
    publishVariable(h, kAlarms, "alarms", DD_TYPE_BIT_ENUMERATED);
    CDDCommand read(CDDDefinition(kReadFlow, "read_flow", DD_KIND_COMMAND));
    CDDCommand write(CDDDefinition(kWriteFlow, "write_flow", DD_KIND_COMMAND));
    h.addObject(&read);
    h.addObject(&write);
    // Runs after both commands and the variables exist; the read command replies flow and mode,
    // and the write command requests the same two.
    publishSets(h, kReadFlow, {}, {kFlow, kMode});
    publishSets(h, kWriteFlow, {kFlow, kMode}, {});
    CDDBlock block(CDDDefinition(kBlock, "block", DD_KIND_BLOCK));
    h.addObject(&block);
    // views holds one member FLOW that points at flow, while bare is published with no member set
    // at all.
    CDDCollection collection(CDDDefinition(kCollection, "views", DD_KIND_COLLECTION));
    auto* members = new CDDMemberSet();
    CDDMember member("FLOW");
    member.putDefinition(*h.object(kFlow)->getcDefinition());
    members->Add(member);
    collection.setMemberSet(members);
    h.addObject(&collection);
    CDDCollection bare(CDDDefinition(kBareCollection, "bare", DD_KIND_COLLECTION));
    h.addObject(&bare);
    CDDMethod method(CDDDefinition(kMethod, "meth_store", DD_KIND_METHOD));
    h.addObject(&method);
    h.clearCalls();
}

// Each test gets a host of its own, with the device published and the call log empty.
class HostTest : public ::testing::Test {
protected:
    void SetUp() override { publishDevice(host); }
    host::RecordingHost host;
};

}  // namespace hosttest
