// The @pdf-lib/fontkit the build writes into the site as fontkit.js: the package's own declarations.
import fontkit from "@pdf-lib/fontkit";
export default fontkit;
