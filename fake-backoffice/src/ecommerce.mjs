// Online stores of the core service ("/ecommerce/"): each business's stores,
// the shops a store can sell from, activation, creation, updates of any
// subset of a store's fields and the visibility switch. One store per shop.
// "Almacén Don Pepe" starts without stores; "Ferretería El Tornillo" has
// "Ferretería Online" on "Local Rosario", with Mercado Pago on.

import { randomUUID } from 'node:crypto';
import { coreFailureIn } from './handler-kit.mjs';

const B1 = 'biz-almacen';
const B2 = 'biz-ferreteria';

/** The subdomain each business's first store takes when the owner leaves the URL empty. */
export const businessSlugs = { [B1]: 'almacen-don-pepe', [B2]: 'ferreteria-el-tornillo' };

// Address parts of the shops, as the shop edit page stores them. "Local
// Palermo" has none, so its pickup address asks the owner to fill it in.
const shopAddresses = {
  'wh-centro': { street: 'Av. Corrientes', streetNumber: '1234', city: 'CABA', state: 'Buenos Aires' },
  'wh-deposito': { street: 'Mitre', streetNumber: '500', city: 'Avellaneda', state: 'Buenos Aires' },
  'wh-tornillo': { street: 'Córdoba', streetNumber: '1020', city: 'Rosario', state: 'Santa Fe' },
};

const storeFields = [
  'name', 'slug', 'templateId', 'ecommerceWarehouseId', 'description', 'theme', 'heroConfig', 'promoBannerText',
  'socialLinks', 'seoDefaults', 'navItems', 'homeSections', 'shippingConfig', 'returnPolicy', 'mercadopagoConfig',
];
const templates = ['minimal', 'bold', 'classic', 'boutique', 'fresh'];
const slugPattern = /^[a-z0-9-]+$/;

function newStore(businessId, fields) {
  return {
    id: `st-${randomUUID()}`,
    businessId,
    name: fields.name,
    slug: fields.slug,
    templateId: fields.templateId,
    isActive: true,
    ecommerceWarehouseId: fields.warehouseId ?? null,
    description: null,
    theme: null,
    heroConfig: null,
    promoBannerText: '',
    socialLinks: null,
    seoDefaults: null,
    navItems: null,
    homeSections: null,
    shippingConfig: null,
    returnPolicy: null,
    mercadopagoConfig: null,
    createdAt: new Date().toISOString(),
  };
}

export function seedEcommerceStores() {
  const store = newStore(B2, { name: 'Ferretería Online', slug: 'ferreteria-online', templateId: 'classic', warehouseId: 'wh-tornillo' });
  return [
    {
      ...store,
      id: 'st-ferreteria',
      description: 'Herramientas y materiales para tu obra. Envíos a todo Rosario.',
      theme: { primary: 'oklch(0.6 0.18 30)', background: 'oklch(0.98 0.01 30)' },
      heroConfig: { layout: 'minimal', title: 'Todo para tu obra', subtitle: 'Envíos en el día', description: 'Herramientas de calidad, con asesoramiento de verdad.', ctaText: 'Ver productos', ctaLink: '/productos', imageUrl: '', textAlignment: 'center', overlayOpacity: 40, splitOrder: 'text_image', imageFit: 'cover' },
      promoBannerText: '3 cuotas sin interés en herramientas eléctricas',
      socialLinks: { instagram: 'https://instagram.com/eltornillo', facebook: '', tiktok: '', whatsapp: '+54 9 341 555-1020' },
      seoDefaults: { title: 'Ferretería El Tornillo', description: 'Ferretería en Rosario', keywords: 'ferretería, herramientas' },
      navItems: {
        items: [
          { id: 'nav-productos', type: 'productos', label: 'Productos', enabled: true, position: 1, highlighted: false },
          { id: 'nav-ofertas', type: 'ofertas', label: 'Ofertas', enabled: true, position: 2, highlighted: true },
          { id: 'nav-categorias', type: 'categorias', label: 'Rubros', enabled: true, position: 3, highlighted: false },
        ],
      },
      homeSections: {
        sections: [
          { id: 'sec-banner', type: 'promo_banner', enabled: true, position: 1, title: '', subtitle: '', config: { banners: [{ imageUrl: '', title: 'Semana de la herramienta', subtitle: 'Hasta 30% en taladros', ctaText: 'Ver ofertas', ctaLink: '/ofertas', backgroundColor: '#1e3a5f' }] } },
          { id: 'sec-new', type: 'new_arrivals', enabled: true, position: 2, title: 'Recién llegados', subtitle: '', config: { limit: 8 } },
          { id: 'sec-offers', type: 'offers', enabled: true, position: 3, title: 'Ofertas', subtitle: 'Por tiempo limitado', config: { maxProducts: 4, showCountdown: true } },
        ],
      },
      shippingConfig: {
        pickupEnabled: true,
        flatRateEnabled: true,
        flatRateCost: 3500,
        freeShippingThreshold: null,
        freeShipping: { enabled: true, minimumAmount: 80000, startDate: '2025-03-01T00:00:00.000Z', endDate: '2025-03-31T23:59:59.000Z', showAsBanner: true, bannerText: '¡Envío gratis en compras mayores a $80.000!' },
      },
      returnPolicy: { enabled: true, content: 'Tenés 30 días para cambiar tu compra con el ticket.' },
      mercadopagoConfig: { enabled: true, mpUserId: 987001, posId: 'mpp-rosario-1', mpPosId: 'mp-pos-987001-1', mpStoreId: 'mp-store-987001-1' },
    },
  ];
}

export function addEcommerceRoutes(route, { data, readJson, sendJson }) {
  const stores = () => (data().tables.ecommerce_stores ??= []);
  const ownStores = (businessId) => stores().filter((store) => store.businessId === businessId);
  const shops = (businessId) => data().tables.inventory_warehouses.filter((row) => row.businessId === businessId && !row.deleted);
  const ok = (ctx, value, status = 200) => sendJson(ctx.response, status, { data: value }, ctx.cors);
  const fail = coreFailureIn({ statusCode: true });
  const withSession = (method, pattern, handler) => route(method, `/zelv-core/api/v1/ecommerce${pattern}`, handler);
  const slugTaken = (slug, exceptId) => stores().some((store) => store.slug === slug && store.id !== exceptId);
  /** Answers the refusal and true when the slug cannot be used. */
  const refuseSlug = (ctx, slug, exceptId) => {
    if (typeof slug !== 'string' || !slugPattern.test(slug)) fail(ctx, 400, 'El slug solo puede tener letras minúsculas, números y guiones');
    else if (slugTaken(slug, exceptId)) fail(ctx, 409, 'Ese slug ya está en uso');
    else return false;
    return true;
  };
  const shopInUse = (businessId, warehouseId, exceptId) => ownStores(businessId).some((store) => store.ecommerceWarehouseId === warehouseId && store.id !== exceptId);

  withSession('GET', '/config', (ctx, session) => ok(ctx, { slug: businessSlugs[session.businessId] ?? null, hasStores: ownStores(session.businessId).length > 0 }));
  withSession('GET', '/stores', (ctx, session) => ok(ctx, ownStores(session.businessId)));
  withSession('GET', '/warehouses', (ctx, session) =>
    ok(ctx, shops(session.businessId).map((shop) => ({
      id: shop.id,
      name: shop.name,
      street: null,
      streetNumber: null,
      city: null,
      state: null,
      ...shopAddresses[shop.id],
      ecommerceStoreId: ownStores(session.businessId).find((store) => store.ecommerceWarehouseId === shop.id)?.id ?? null,
    }))));

  withSession('POST', '/activate', async (ctx, session) => {
    const body = await readJson(ctx.request);
    if (ownStores(session.businessId).length > 0) return fail(ctx, 409, 'El negocio ya tiene una tienda online');
    const slug = body.slug ?? businessSlugs[session.businessId];
    if (refuseSlug(ctx, slug)) return;
    const templateId = templates.includes(body.templateId) ? body.templateId : 'minimal';
    // The first store starts without a shop: the owner picks it on the dashboard.
    const store = newStore(session.businessId, { name: body.name?.trim() || slug, slug, templateId, warehouseId: null });
    stores().push(store);
    ok(ctx, store, 201);
  });

  withSession('POST', '/stores', async (ctx, session) => {
    const body = await readJson(ctx.request);
    if (typeof body.name !== 'string' || !body.name.trim()) return fail(ctx, 400, 'El nombre es obligatorio');
    if (refuseSlug(ctx, body.slug)) return;
    if (!templates.includes(body.templateId)) return fail(ctx, 400, 'Template desconocido');
    if (!shops(session.businessId).some((shop) => shop.id === body.warehouseId)) return fail(ctx, 404, 'Local no encontrado');
    if (shopInUse(session.businessId, body.warehouseId)) return fail(ctx, 409, 'El local ya está asignado a otra tienda');
    const store = newStore(session.businessId, { name: body.name.trim(), slug: body.slug, templateId: body.templateId, warehouseId: body.warehouseId });
    stores().push(store);
    ok(ctx, store, 201);
  });

  const findOwn = (ctx, session) => {
    const store = ownStores(session.businessId).find((entry) => entry.id === ctx.params.id);
    if (!store) fail(ctx, 404, 'Tienda no encontrada');
    return store;
  };
  withSession('GET', '/stores/:id', (ctx, session) => {
    const store = findOwn(ctx, session);
    if (store) ok(ctx, store);
  });
  withSession('PUT', '/stores/:id', async (ctx, session) => {
    const store = findOwn(ctx, session);
    if (!store) return;
    const body = await readJson(ctx.request);
    if (!body || typeof body !== 'object' || Array.isArray(body)) return fail(ctx, 400, 'Cuerpo inválido');
    if ('slug' in body && refuseSlug(ctx, body.slug, store.id)) return;
    if ('templateId' in body && !templates.includes(body.templateId)) return fail(ctx, 400, 'Template desconocido');
    if ('ecommerceWarehouseId' in body) {
      if (!shops(session.businessId).some((shop) => shop.id === body.ecommerceWarehouseId)) return fail(ctx, 404, 'Local no encontrado');
      if (shopInUse(session.businessId, body.ecommerceWarehouseId, store.id)) return fail(ctx, 409, 'El local ya está asignado a otra tienda');
    }
    for (const key of storeFields) if (key in body) store[key] = body[key];
    ok(ctx, store);
  });
  withSession('PUT', '/stores/:id/toggle', async (ctx, session) => {
    const store = findOwn(ctx, session);
    if (!store) return;
    const { isActive } = await readJson(ctx.request);
    if (typeof isActive !== 'boolean') return fail(ctx, 400, 'isActive es obligatorio');
    store.isActive = isActive;
    ok(ctx, store);
  });
}
