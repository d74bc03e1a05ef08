// The online store record of the core service and its nested settings, as
// the store builder reads and writes them. Every nested value may be absent
// on older records.

export type TemplateId = 'minimal' | 'bold' | 'classic' | 'boutique' | 'fresh';

export type HeroLayout = 'image_full' | 'split' | 'minimal';
export type HeroConfig = {
  layout: HeroLayout;
  title: string;
  subtitle: string;
  /** Older records keep the hero text here; the previews read it. */
  description?: string;
  ctaText: string;
  ctaLink: string;
  imageUrl: string;
  textAlignment: 'left' | 'center' | 'right';
  overlayOpacity: number;
  splitOrder: 'text_image' | 'image_text';
  imageFit: 'cover' | 'contain' | 'fill';
};

export type NavType = 'productos' | 'categorias' | 'ofertas' | 'recien_llegados' | 'mas_vendidos';
export type NavItem = { id: string; type: NavType; label: string; enabled: boolean; position: number; highlighted: boolean };

export type SectionType =
  | 'featured_categories'
  | 'new_arrivals'
  | 'offers'
  | 'featured_products'
  | 'promo_banner'
  | 'best_sellers'
  | 'brands'
  | 'recently_viewed';

export type Banner = {
  imageUrl?: string;
  title?: string;
  subtitle?: string;
  ctaText?: string;
  ctaLink?: string;
  backgroundColor?: string;
  titleColor?: string;
  subtitleColor?: string;
  ctaBackgroundColor?: string;
  ctaTextColor?: string;
};

export type Labelled = { id: string; label: string };
export type SectionConfig = {
  categoryIds?: string[];
  categoryLabels?: Labelled[];
  productIds?: string[];
  productLabels?: Labelled[];
  variantIds?: string[];
  variantLabels?: Labelled[];
  brandIds?: string[];
  brandLabels?: Labelled[];
  layout?: string;
  limit?: number;
  maxProducts?: number;
  showCountdown?: boolean;
  period?: 'week' | 'month' | 'all';
  banners?: Banner[];
};
export type Section = { id: string; type: SectionType; enabled: boolean; position: number; title: string; subtitle: string; config: SectionConfig };

export type FreeShipping = {
  enabled: boolean;
  minimumAmount: number | null;
  startDate: string | null;
  endDate: string | null;
  showAsBanner: boolean;
  bannerText: string | null;
};
export type ShippingConfig = {
  pickupEnabled: boolean;
  flatRateEnabled: boolean;
  flatRateCost: number | null;
  freeShippingThreshold: number | null;
  freeShipping: FreeShipping;
};
export type ReturnPolicy = { enabled: boolean; content: string | null };
export type MercadoPagoConfig = { enabled: boolean; mpUserId?: number | null; posId?: string | null; mpPosId?: string | null; mpStoreId?: string | null };

export type Theme = { primary?: string; background?: string; [key: string]: unknown };

export type OnlineStore = {
  id: string;
  name: string;
  slug: string;
  templateId: TemplateId | string;
  isActive: boolean;
  ecommerceWarehouseId: string | null;
  description?: string | null;
  theme?: Theme | null;
  heroConfig?: Partial<HeroConfig> | null;
  promoBannerText?: string | null;
  socialLinks?: { instagram?: string; facebook?: string; tiktok?: string; whatsapp?: string } | null;
  seoDefaults?: { title?: string; description?: string; keywords?: string } | null;
  navItems?: { items?: Partial<NavItem>[] } | null;
  homeSections?: { sections?: Partial<Section>[] } | null;
  shippingConfig?: (Partial<Omit<ShippingConfig, 'freeShipping'>> & { freeShipping?: Partial<FreeShipping> | null }) | null;
  returnPolicy?: Partial<ReturnPolicy> | null;
  mercadopagoConfig?: MercadoPagoConfig | null;
};

/** A shop a store can sell from, with the store already using it. */
export type StoreShop = {
  id: string;
  name: string;
  street?: string | null;
  streetNumber?: string | null;
  city?: string | null;
  state?: string | null;
  ecommerceStoreId?: string | null;
};

export type PaymentSetup = {
  providers: {
    provider: string;
    pos?: { id: string; name: string; mpPosId?: string | null; qrImageUrl?: string | null; pointTerminalId?: string | null } | null;
    store?: { name: string; mpStoreId?: string | null } | null;
    account?: { alias?: string | null; mpUserId?: number | null } | null;
  }[];
};
