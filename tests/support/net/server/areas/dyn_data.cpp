/*
 * Keeps the current data set of each kind and hands it out on request. Publishing replaces the set
 * and its digest and notifies the accounts; festivals are gathered in a list and published as a
 * whole.
 */
#include "support/net/server/areas/dyn_data.h"

#include "core/io/compression.h"
#include "core/records/bson.h"
#include "core/text/djb2_hash.h"
#include "data/festivals/festival_manager.h"
#include "support/net/server/areas/areas.h"

namespace velmor::server {
namespace {

struct DynDataState {
  std::map<DynDataId, PrGetDynData> Sets;
  Json::Array Festivals;
};

}  // namespace

void AddDynDataArea(TestServer& server) {
  server.On<PqGetDynData>([&server](Account&, const PqGetDynData& request) {
    // Asking for a set that was never published throws.
    return server.State<DynDataState>().Sets.at(request.DataId);
  });
}

void PublishDynData(TestServer& server, DynDataId id, std::string_view json) {
  PublishDynDataBytes(server, id, Deflate(Bson::Dump(Json::Parse(json))));
}

void PublishDynDataBytes(TestServer& server, DynDataId id, Bytes payload) {
  // The hash covers the bytes as sent, and is taken before the payload is moved away.
  const int hash = Djb2Hash::GetPositiveHash(payload);
  server.State<DynDataState>().Sets[id] = {id, hash, std::move(payload)};
  // The old digest goes first, so that each kind is listed once.
  std::erase_if(server.DynDataDigests, [id](const DynDataDigest& digest) { return digest.DataId == id; });
  server.DynDataDigests.push_back({id, hash});
  for (Account& account : server.Accounts()) account.Push(PcNoticeDynDataUpdate{id});
}

void AddFestival(TestServer& server, Json festival) {
  Json::Array& festivals = server.State<DynDataState>().Festivals;
  festivals.push_back(std::move(festival));
  // Gives the server's own tables the same list that the clients will get.
  server.WithTables([&] { G::FestivalManager().SetData(festivals); });
  PublishDynDataBytes(server, DynDataId::Festival, Deflate(Bson::Dump(festivals)));
}

}  // namespace velmor::server
