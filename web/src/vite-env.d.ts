/// <reference types="vite/client" />

// Build settings of the page (see docs/page-foundation.md). Every one is
// optional: an unset value falls back to the back office's own.
interface ImportMetaEnv {
  readonly VITE_BFF_URL?: string;
  readonly VITE_CORE_URL?: string;
  readonly VITE_BACKOFFICE_URL?: string;
  readonly VITE_ASSISTANT_URL?: string;
  readonly VITE_IMAGE_STORE_URL?: string;
  readonly VITE_STOREFRONT_DOMAIN?: string;
  readonly VITE_BOOKING_SITE_URL?: string;
  readonly VITE_CHEQUE_CHECKOUT_FEE_MD_ID?: string;
  readonly VITE_IN_STORE_SHIPPING_METHOD_ID?: string;
  readonly VITE_DELIVERED_SHIPPING_METHOD_ID?: string;
  readonly VITE_ELECTRONIC_INVOICE_CHECKOUT_FEE_MD_IDS?: string;
  readonly VITE_DEFAULT_PRODUCT_TYPE_ID?: string;
  readonly VITE_MAPS_SCRIPT_URL?: string;
  readonly VITE_MAPS_API_KEY?: string;
  /** Origins of the signed upload and download addresses (comma-separated), for the content security policy. */
  readonly VITE_SIGNED_FILE_ORIGINS?: string;
  /** Other origins of the pictures records name by full address (comma-separated), for the content security policy. */
  readonly VITE_PICTURE_ORIGINS?: string;
}

interface ImportMeta {
  readonly env: ImportMetaEnv;
}

// pdf.js's parser, loaded on the page itself by the file viewer.
declare module 'pdfjs-dist/build/pdf.worker.min.mjs' {
  export const WorkerMessageHandler: unknown;
}
