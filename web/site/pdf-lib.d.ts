// The pdf-lib the build writes into the site as pdf-lib.js: the package's own declarations.
export * from "pdf-lib";
