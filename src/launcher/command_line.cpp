/*
 * Turns the arguments into `GameOptions` with CLI11. Each option is bound to a field of one
 * `GameOptions`, or to a callback that sets one, and parsing writes straight into it. Help, the
 * version and mistakes leave the parser as exceptions, which become an `ExitStatus`. A file named
 * by `--config` can set the same options, and the command line wins over it.
 */
#include "launcher/command_line.h"

#include <CLI/CLI.hpp>

#include "core/io/untrusted.h"
#include "core/text/strings.h"
#include "resources/resource_load_test_helper.h"

namespace velmor {
namespace {

constexpr int kUsageError = 2;

// An empty result means valid. The text is changed in place, so this has to be used with
// `transform`; `check` would work on a copy and the slashes would stay.
const CLI::Validator kWebAddress(
    [](std::string& url) {
      while (url.ends_with('/')) url.pop_back();
      return IsWebLink(url) ? "" : "expected an http or https address";
    },
    "");

void AddStartOptions(CLI::App& app, GameOptions& options) {
  app.add_option("--server", options.ServerUrl, "Log in as a guest through this load balancer")
      ->option_text("URL")
      ->transform(kWebAddress);
  app.add_option_function<std::string>(
         "--bundles",
         [&options](const std::string& source) {
           // The check below runs first, so anything but "local" is "remote" here. Without the
           // option `Bundles` stays empty, and the game chooses by whether there is a server.
           options.Bundles = source == "local" ? AssetBundleLoadingType::FromLocal : AssetBundleLoadingType::FromRemote;
         },
         "Where the content comes from; remote by default with a server")
      ->option_text("local|remote")
      ->check(CLI::IsMember({"local", "remote"}));
  app.add_option("--target", options.Target, "Public, Qa, Alpha, or any other name for the developer's tools")
      ->option_text("NAME");
  app.add_option("--data-dir", options.DataFolder, "Where the player's data is kept; $XDG_DATA_HOME/velmor by default")
      ->option_text("DIR");
  // Without the flag the folder stays empty, which means no timing.
  app.add_flag_callback(
      "--log-load-times", [&options] { options.LoadTimeLogFolder = ResourceLoadTestHelper::kLogFolder; },
      "Once signed in, time the loading of every unit and spell into LoadTime/*.csv");
}

// What whoever runs a service sets once, usually in the configuration file.
void AddServiceOptions(CLI::App& app, GameOptions& options) {
  // Takes the value by reference, as the parser writes to it later, and returns the option so that
  // a caller can add to it.
  const auto add = [&app](std::string name, auto& value, std::string help) {
    return app.add_option(std::move(name), value, std::move(help))->group("Settings of a service");
  };
  add("--app-code", options.Net.AppCode, "The game that a server has to belong to");
  add("--sz-id", options.Net.SzId, "Its service");
  add("--country-code", options.Net.CountryCode, "Its country");
  // By reference, so the profiles must stay where they are until parsing is over. One named Qa
  // gets `--profile-qa`.
  for (NetSettings::Profile& profile : options.Net.Profiles) {
    add("--profile-" + ToLowerAscii(profile.Name), profile.LoadBalanceUrl, "The load balancer of " + profile.Name)
        ->option_text("URL")
        ->transform(kWebAddress);
  }
  add("--site-url", options.Net.SiteUrl, "The maker's web site, whose blog the settings link to")
      ->option_text("URL")
      ->transform(kWebAddress);
  add("--resource-url", options.Net.ResourceUrl, "Where the credits, the privacy policy and the terms are")
      ->option_text("URL")
      ->transform(kWebAddress);
  add("--billing-public-key", options.Platform.BillingPublicKey, "The store listing's RSA key, in Base64");
}

}  // namespace

std::variant<GameOptions, ExitStatus> ParseCommandLine(std::vector<std::string> arguments, std::ostream& out,
                                                       std::ostream& errors) {
  // Declared before `app`, which keeps references to its fields. The mode is set because
  // `WindowOptions` by itself draws nothing.
  GameOptions options{.Window = {.Mode = DisplayMode::Window}};
  CLI::App app("Velmor, a real-time card battle game. With no options it plays offline.", "velmor");
  AddStartOptions(app, options);
  app.set_config("--config", "", "Read options from a file, one `name = value` to a line")->option_text("FILE");
  // A misspelt name in the file is then a mistake instead of being ignored.
  app.allow_config_extras(CLI::config_extras_mode::error);
  app.set_version_flag("--version", "Velmor " + CommonConst::VersionString());
  AddServiceOptions(app, options);

  try {
    // CLI11 takes a vector's arguments from the back, so `--target Qa` has to be handed over as
    // `Qa`, `--target`.
    std::ranges::reverse(arguments);
    app.parse(arguments);
    return options;
  } catch (const CLI::Success& request) {
    // `Success` is itself a `ParseError`, so it has to be caught first, or asking for help would
    // end as a usage error.
    return ExitStatus{app.exit(request, out, errors)};
  } catch (const CLI::ParseError& error) {
    errors << "velmor: " << error.what() << " (see --help)\n";
    return ExitStatus{kUsageError};
  }
}

}  // namespace velmor
