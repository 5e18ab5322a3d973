/*
 * Shares a replay in steps that each need the one before. The server hands out an upload address
 * and a file path, the stored file is put to that address, and a digest that carries the path goes
 * to the guild's chat. The marker beside the replay is written once the message has been accepted,
 * or when the server answers that the guild has this replay already.
 */
#include "battle_ui/replay/sharing/replay_upload.h"

#include "battle_ui/replay/sharing/battle_record_digest.h"
#include "battle_ui/replay/store/record_files.h"
#include "core/crypto/sha256.h"
#include "core/guard.h"
#include "core/io/file.h"
#include "core/io/untrusted.h"
#include "core/locale/nls.h"
#include "core/log.h"
#include "engine/system/http.h"
#include "model/player_state.h"
#include "net/requests/request_channel.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/matching.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor {
namespace {

constexpr Logger kLog("BattleLogSlot");

bool Fail(const std::string& toast) {
  G::UiManager().ShowSimpleMessageBox(toast);
  return false;
}

// Guarded, so that a marker that cannot be written does not turn a share that went through into a
// failure.
void MarkShared(const BattleRecord& record) {
  RunGuarded("Marking a replay as shared", [&] { RecordFiles::CreateSharedMarker(record); });
}

ValueTask<bool> ProcessUpload(std::string url, std::string bytes) {
  if (!IsWebLink(url)) {
    kLog.Warn("ProcessShareReplayData, {0}", "the address is not http or https");
    co_return false;
  }
  // The hash has to be taken first, since the request on the next line takes the bytes over.
  const std::string digest = Sha256Hex(AsBytes(bytes));
  HttpRequest request = HttpRequest::Put(std::move(url), std::move(bytes));
  request.Headers.emplace_back("x-amz-acl", "bucket-owner-full-control");
  request.Headers.emplace_back("x-amz-content-sha256", digest);
  const auto transfer = G::Http().Send(std::move(request));
  co_await transfer;

  const HttpResponse& response = transfer->Response();
  if (!response.Succeeded()) {
    // Without a transport error the server did answer, and its body is the best reason there is to
    // log.
    kLog.Warn("ProcessShareReplayData, {0}", response.TransportError.empty() ? response.Body : response.TransportError);
  }
  co_return response.Succeeded();
}

}  // namespace

ValueTask<bool> ProcessShareReplayData(BattleRecord record) {
  const CallPtr request = G::ChannelSend(PqGetReplayLinkUrl{record.ReplayUrl});
  co_await request;
  // Comes before the test for success, so that the marker is set even though the sharing itself
  // goes no further.
  if (request->Reply.Code == ResultCode::GuildAlreadySharedReplay) MarkShared(record);
  if (!request->Succeeded()) co_return Fail(Nls::Str(request->Reply.Code));
  const auto* link = request->As<PrGetReplayLinkUrl>();
  if (!link) co_return Fail(Nls::Str(ResultCode::RequestFail));

  std::optional<std::string> bytes = ReadFileText(RecordFiles::GetReplayDataPath(record));
  if (!bytes) co_return Fail(Nls::Str("Replay data is not exist"));
  if (co_await ProcessUpload(link->UploadUrl.value_or(""), std::move(*bytes)) != true) {
    co_return Fail(Nls::Str("Failed to upload replay data."));
  }

  const std::string message = BattleRecordDigest::Of(record, G::Uid(), link->FilePath.value_or("")).ToText();
  const CallPtr post = G::ChannelSend(PqSendChatMessage{ChatMessageType::GuildSharedReplay, message});
  co_await post;
  if (!post->Succeeded()) co_return Fail(Nls::Str(post->Reply.Code));
  MarkShared(record);
  co_return true;
}

}  // namespace velmor
