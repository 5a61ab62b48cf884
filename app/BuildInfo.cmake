# Run as a script: writes OUTPUT, the definitions of app/BuildInfo.h, from VERSION and PUBLIC_KEY_FILE.
file(STRINGS ${PUBLIC_KEY_FILE} key)
file(WRITE ${OUTPUT} "#include \"app/BuildInfo.h\"

const char* const Vantrel::App::BuildInfo::Version = \"${VERSION}\";
const char* const Vantrel::App::BuildInfo::PublicKey = \"${key}\";
")
