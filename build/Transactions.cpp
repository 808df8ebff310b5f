// Command transaction sets: for each command, the variables its request and
// its reply carry, handed to the host in ascending command ID.
#include <memory>

#include "calc/AttributeCalculation.h"

// Builds one command's transaction, numbered 0, from the command's definition. It fills a request
// set and a reply set with the definitions of the listed variables and hands both to the host's
// definition provider. The command's entry and every listed variable's entry in definitionTable
// must already be non-null, since each is dereferenced.
void CAttributeCalculation::registerTransaction(int32_t command, std::initializer_list<int32_t> request,
                                                std::initializer_list<int32_t> reply) {
    auto transaction = std::make_unique<CDDTransactionRef>(0, *definitionTable[command]);
    auto requestSet = std::make_unique<CDDDefinitionSet>();
    auto replySet = std::make_unique<CDDDefinitionSet>();
    for (int32_t variable : request) requestSet->Insert(*definitionTable[variable]);
    for (int32_t variable : reply) replySet->Insert(*definitionTable[variable]);
    // The provider is looked up afresh before each handover, so without an attached host nothing
    // is handed over. Both sets and the transaction are still freed when the function ends.
    if (IDefinitionProvider* definitions = provider()) definitions->setRequestSet(transaction.get(), requestSet.get());
    if (IDefinitionProvider* definitions = provider()) definitions->setReplySet(transaction.get(), replySet.get());
    requestSet.reset();
    replySet.reset();
}

void CAttributeCalculation::buildTransactions() {}
void CAttributeCalculation::buildTransactions2() {}
void CAttributeCalculation::buildTransactions3() {}
void CAttributeCalculation::buildTransactions4() {}
void CAttributeCalculation::buildTransactions5() {}
void CAttributeCalculation::buildTransactions6() {}
void CAttributeCalculation::buildTransactions7() {}
void CAttributeCalculation::buildTransactions8() {}
void CAttributeCalculation::buildTransactions9() {}
void CAttributeCalculation::buildTransactions10() {}
void CAttributeCalculation::buildTransactions11() {}
