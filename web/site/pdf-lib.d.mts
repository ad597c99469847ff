// The pdf-lib the build writes into the site as pdf-lib.mjs: the package's own declarations.
export * from "pdf-lib";
