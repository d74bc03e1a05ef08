// The back office's production roots: the fallback of each service setting
// that is left unset at build time. The page's configuration reads them, and
// so does the page's build, whose content security policy names the same
// roots the page will call.

export const productionRoots = {
  VITE_BFF_URL: 'https://bff.quor.com.ar',
  VITE_CORE_URL: 'https://core.quor.com.ar',
  VITE_BACKOFFICE_URL: 'https://api.quor.com.ar',
  VITE_ASSISTANT_URL: 'https://assistant.quor.com.ar',
  VITE_IMAGE_STORE_URL: 'https://images.quor.com.ar',
  VITE_MAPS_SCRIPT_URL: 'https://maps.googleapis.com/maps/api/js',
  /** Where signed upload and download addresses point (comma-separated origins). */
  VITE_SIGNED_FILE_ORIGINS: 'https://storage.googleapis.com',
  /**
   * Other hosts whose full picture addresses the records carry
   * (comma-separated origins): Mercado Pago's pictures of a register's QR.
   */
  VITE_PICTURE_ORIGINS: 'https://www.mercadopago.com',
} as const;

export type ServiceSetting = keyof typeof productionRoots;

/** A setting's value as the build gives it, else its production root. */
export function serviceSetting(settings: Partial<Record<string, string | undefined>>, name: ServiceSetting): string {
  const text = settings[name]?.trim();
  return text ? text : productionRoots[name];
}
