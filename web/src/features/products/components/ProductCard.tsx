// One product of the list: the row, and opened its pictures, category path,
// sections (description, variants, barcodes, prices, stock, dimensions) and
// the actions the user's rights allow.

import { Barcode, ImageOff, Pencil, Power, Trash2 } from 'lucide-react';
import { useState, type ReactNode } from 'react';
import { useNavigate } from 'react-router';
import type { Access } from '@/app/access/access-rights';
import { formatMoney } from '@/lib/format/money';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { categoryPath, categoryPathText, variantLabel } from '@/services/catalog/catalog-text';
import type { CategoryRow } from '@/services/catalog/catalog-lists';
import { suppliersByPriority, type ProductRecord, type VariantBarcode } from '@/services/catalog/product-record';
import { Alert, AlertDescription } from '@/ui/alert';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { AccordionContent, AccordionItem, AccordionTrigger } from '@/ui/cards';
import { cn } from '@/ui/cn';
import { ConfirmDialog } from '@/ui/confirm-dialog';
import { imageSource } from '@/lib/files/image-source';
import { RichHtml } from '@/ui/form-pieces/RichHtml';
import { editableProduct } from '../logic/edit-entity';
import { useEditProductStore } from '../logic/product-stores';
import { activeDimensions, activeVariants, dimensionLines, hasSizeChart, priceBlocks, productBarcodes, stockByShop } from '../logic/product-view';
import { useBarcodeWrites, useCardAction, type CardAction } from '../hooks/use-product-writes';
import { AddBarcodeDrawer } from './AddBarcodeDrawer';
import { BarcodeLabelDialog } from '@/ui/printing/BarcodeLabelDialog';
import { formatNumber } from '@/lib/format/numbers';
import { destinations } from '@/lib/destinations';

// A narrow window keeps the product and its state; category, brand and suppliers show opened.
export const productColumns = 'grid grid-cols-[minmax(0,2fr)_minmax(0,1fr)] md:grid-cols-[minmax(0,2fr)_minmax(0,1fr)_minmax(0,1fr)_minmax(0,1.4fr)_minmax(0,1fr)] items-center gap-3';
export const wideOnly = 'hidden md:block';

function Section({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section className="grid content-start gap-2 rounded-md border border-slate-200 bg-white p-3 dark:border-slate-800 dark:bg-slate-950">
      <h4 className="font-semibold">{title}</h4>
      {children}
    </section>
  );
}

const Muted = ({ children }: { children: ReactNode }) => <p className="text-sm text-slate-500">{children}</p>;

function Gallery({ product }: { product: ProductRecord }) {
  const pictures = [...(product.image ? [product.image] : []), ...(product.products_images ?? []).map((image) => image.large)];
  const [shown, setShown] = useState(0);
  if (pictures.length === 0)
    return (
      <div className="flex h-48 w-48 items-center justify-center rounded-md bg-slate-100 text-slate-400 dark:bg-slate-800">
        <ImageOff className="h-8 w-8" aria-label="Sin imagen" />
      </div>
    );
  return (
    <div className="grid w-48 gap-2">
      <img src={imageSource(pictures[Math.min(shown, pictures.length - 1)])} alt={product.title} className="h-48 w-48 rounded-md object-cover" />
      {pictures.length > 1 && (
        <div className="flex flex-wrap gap-1">
          {pictures.map((path, index) => (
            <button key={`${path}-${index}`} type="button" aria-label={`Ver imagen ${index + 1}`} onClick={() => setShown(index)} className={cn('h-10 w-10 overflow-hidden rounded border', index === shown ? 'border-sky-600' : 'border-slate-200')}>
              <img src={imageSource(path)} alt="" className="h-full w-full object-cover" />
            </button>
          ))}
        </div>
      )}
    </div>
  );
}

export function ProductCard({ product, categories, access }: { product: ProductRecord; categories: CategoryRow[]; access: Access }) {
  const navigate = useNavigate();
  const setEntity = useEditProductStore((state) => state.setEntity);
  const [confirm, setConfirm] = useState<CardAction | null>(null);
  const [deleting, setDeleting] = useState<{ variantId: string; barcode: VariantBarcode } | null>(null);
  const [drawer, setDrawer] = useState(false);
  const [busy, setBusy] = useState(false);
  const runAction = useCardAction();
  const { deleteBarcode } = useBarcodeWrites();
  const confirmAction = useSingleFlight(async (action: CardAction) => {
    setBusy(true);
    try {
      if (await runAction(action, product)) setConfirm(null);
    } finally {
      setBusy(false);
    }
  });
  const confirmDelete = useSingleFlight(async () => {
    if (!deleting) return;
    setBusy(true);
    try {
      await deleteBarcode(product, deleting.variantId, deleting.barcode);
      setDeleting(null);
    } finally {
      setBusy(false);
    }
  });

  const suppliers = suppliersByPriority(product);
  const category = categories.find((row) => row.categoryId === product.categoryId);
  const path = categoryPath(category, categories);
  const variants = activeVariants(product);
  const dimensions = activeDimensions(product).filter((dimension) => dimension.options.length > 0);
  const measures = dimensionLines(product);
  const priced = variants.filter((variant) => (variant.rel_prices ?? []).some((price) => price.isActive));
  const stocked = variants.filter((variant) => (variant.rel_inventories ?? []).length > 0);
  const firstPrice = (variantId: string) => priceBlocks(variants.find((variant) => variant.id === variantId) ?? { rel_prices: [] })[0]?.retail ?? null;

  return (
    <AccordionItem value={product.id} data-testid={`product-${product.id}`} className="px-4">
      <AccordionTrigger className="text-left">
        <span className={cn(productColumns, 'flex-1 pr-3')}>
          <span className="flex min-w-0 items-center gap-3">
            {product.image ? (
              <img src={imageSource(product.image)} alt="" className="h-10 w-10 shrink-0 rounded object-cover" />
            ) : (
              <span className="flex h-10 w-10 shrink-0 items-center justify-center rounded bg-slate-100 text-slate-400 dark:bg-slate-800">
                <ImageOff className="h-4 w-4" aria-hidden />
              </span>
            )}
            <span className="truncate font-medium">{product.title}</span>
          </span>
          <span className={cn(wideOnly, 'truncate text-slate-600')}>{category?.name ?? '-'}</span>
          <span className={cn(wideOnly, 'truncate text-slate-600')}>{product.rel_brand?.name ?? '-'}</span>
          <span className="hidden flex-wrap gap-1 md:flex">
            {suppliers.length ? suppliers.map((link) => <Badge key={link.id} variant="secondary">{link.name}</Badge>) : <Badge variant="outline">Sin proveedores</Badge>}
          </span>
          <span className="flex flex-wrap gap-1">
            <Badge variant={product.isActive ? 'success' : 'secondary'}>{product.isActive ? 'Activo' : 'Inactivo'}</Badge>
            {product.isEcommerceActive && <Badge variant="info">E-commerce</Badge>}
          </span>
        </span>
      </AccordionTrigger>
      <AccordionContent>
        <div className="grid gap-3 rounded-md bg-slate-50 p-4 dark:bg-slate-900">
          {suppliers.length === 0 && (
            <Alert variant="warning">
              <AlertDescription>Este producto no tiene proveedores asignados, es por eso que se encuentra Inactivo. Por favor, asigna proveedores para activar el producto.</AlertDescription>
            </Alert>
          )}
          <div className="flex flex-wrap gap-4">
            <Gallery product={product} />
            <div className="grid min-w-[14rem] flex-1 content-start gap-1">
              {path.length > 0 && <p className="text-xs text-slate-500">{categoryPathText(path)}</p>}
              <h3 className="text-lg font-semibold">{product.title}</h3>
              <p><span className="text-slate-500">Marca: </span>{product.rel_brand?.name ?? '-'}</p>
              <p><span className="text-slate-500">Proveedores:</span> {suppliers.map((link) => link.name).join(', ') || '-'}</p>
              {product.shortDescription && <p className="text-slate-600">{product.shortDescription}</p>}
            </div>
          </div>
          <div className="grid gap-3 lg:grid-cols-2">
            {product.longDescription && (
              <Section title="Descripción">
                <RichHtml html={product.longDescription} />
              </Section>
            )}
            <Section title="Variantes">
              {dimensions.length > 0 ? (
                dimensions.map((dimension) => (
                  <div key={dimension.id} className="flex flex-wrap items-center gap-1 text-sm">
                    <span className="font-medium">{dimension.attribute}:</span>
                    {dimension.options.map((option) => <Badge key={option.id} variant="outline">{option.value}</Badge>)}
                  </div>
                ))
              ) : variants.some((variant) => variant.combinationString.toUpperCase() !== 'NONE') ? (
                <div className="flex flex-wrap gap-1">{variants.map((variant) => <Badge key={variant.id} variant="outline">{variantLabel(variant.combinationString)}</Badge>)}</div>
              ) : (
                <Muted>Este producto no tiene variantes definidas</Muted>
              )}
            </Section>
            <Section title="Códigos de barra">
              {variants.length === 0 ? (
                <Muted>No hay variantes activas para este producto...</Muted>
              ) : (
                variants.map((variant) => {
                  const codes = productBarcodes(variant);
                  return (
                    <div key={variant.id} className="grid gap-1 text-sm">
                      <span className="font-medium">{variantLabel(variant.combinationString)}</span>
                      {codes.length === 0 ? (
                        <Muted>No hay códigos de barra para esta variante...</Muted>
                      ) : (
                        <ul className="grid gap-1">
                          {codes.map((code) => (
                            <li key={code.id} className="flex flex-wrap items-center gap-2">
                              <span className="font-mono">{code.barcode}</span>
                              <BarcodeLabelDialog code={code.barcode} productName={product.title} variant={variantLabel(variant.combinationString, '')} sku={variant.rel_inventories?.[0]?.sku ?? undefined} price={firstPrice(variant.id)} />
                              {access.canDelete && !code.id.startsWith('tmp-') && (
                                <Button size="icon" variant="ghost" title="Eliminar código" aria-label={`Eliminar código ${code.barcode}`} onClick={() => setDeleting({ variantId: variant.id, barcode: code })}>
                                  <Trash2 className="h-4 w-4 text-red-600" />
                                </Button>
                              )}
                            </li>
                          ))}
                        </ul>
                      )}
                    </div>
                  );
                })
              )}
            </Section>
            <Section title="Precios">
              {variants.length === 0 ? (
                <Muted>No hay variantes para este producto...</Muted>
              ) : priced.length === 0 ? (
                <Muted>No hay precios activos para este producto...</Muted>
              ) : (
                variants.map((variant) => {
                  const blocks = priceBlocks(variant);
                  return (
                    <div key={variant.id} className="grid gap-1 text-sm">
                      <span className="font-medium">{variantLabel(variant.combinationString)}</span>
                      {blocks.length === 0 ? (
                        <Muted>No hay precios para esta variante...</Muted>
                      ) : (
                        blocks.map((block) => (
                          <div key={block.id} className="grid gap-0.5 rounded border border-slate-200 p-2 dark:border-slate-800">
                            <span>Proveedor: {block.supplier}</span>
                            <span>Costo base: {formatMoney(block.baseCost)}</span>
                            <span>Precio final minorista: {formatMoney(block.retail)}</span>
                            <span>Precio final mayorista: {formatMoney(block.wholesale)}</span>
                          </div>
                        ))
                      )}
                    </div>
                  );
                })
              )}
            </Section>
            <Section title="Inventario">
              {stocked.length === 0 ? (
                <Muted>No hay inventario activo para este producto...</Muted>
              ) : (
                stocked.map((variant) => {
                  const shops = stockByShop(variant);
                  return (
                    <div key={variant.id} className="grid gap-1 text-sm">
                      <span className="font-medium">{variantLabel(variant.combinationString)}</span>
                      {shops.length === 0 ? (
                        <Muted>No hay stock para esta variante...</Muted>
                      ) : (
                        shops.map((shop) => (
                          <div key={shop.warehouse} className="grid gap-0.5 rounded border border-slate-200 p-2 dark:border-slate-800">
                            <span className="font-medium">Local: {shop.warehouse}</span>
                            {shop.suppliers.map((entry, index) => (
                              <span key={`${entry.name}-${index}`}>Proveedor: {entry.name} · Stock disponible: {formatNumber(entry.stock)}</span>
                            ))}
                          </div>
                        ))
                      )}
                    </div>
                  );
                })
              )}
            </Section>
            {(measures.length > 0 || hasSizeChart(product)) && (
              <Section title="Dimensiones y medidas">
                {measures.map((line) => (
                  <p key={line.label} className="text-sm"><span className="text-slate-500">{line.label}:</span> {line.text}</p>
                ))}
                {hasSizeChart(product) && (product.sizeChart?.rows.length ?? 0) > 0 && (
                  <div className="grid gap-1">
                    <span className="text-sm font-medium">Tabla de medidas</span>
                    <table className="w-full text-left text-xs">
                      <thead>
                        <tr>{product.sizeChart!.headers.map((header, index) => <th key={index} className="border-b px-1 py-0.5">{header}</th>)}</tr>
                      </thead>
                      <tbody>
                        {product.sizeChart!.rows.map((row, index) => (
                          <tr key={index}>{row.map((cell, column) => <td key={column} className="px-1 py-0.5">{cell}</td>)}</tr>
                        ))}
                      </tbody>
                    </table>
                  </div>
                )}
              </Section>
            )}
          </div>
          {(access.canModify || access.canDelete) && (
            <div className="flex flex-wrap justify-end gap-2">
              {access.canModify && (
                <Button
                  size="sm"
                  variant="outline"
                  onClick={() => {
                    setEntity(editableProduct(product));
                    navigate(destinations.inventarioProductosEditar.href({ productId: product.id }));
                  }}
                >
                  <Pencil className="h-4 w-4" /> Editar
                </Button>
              )}
              {access.canModify && (
                <Button size="sm" variant="outline" onClick={() => setDrawer(true)}>
                  <Barcode className="h-4 w-4" /> Agregar código de barras
                </Button>
              )}
              {product.isActive && access.canDelete && (
                <>
                  <Button size="sm" variant="outline" onClick={() => setConfirm('deactivate')}>
                    <Power className="h-4 w-4" /> Desactivar
                  </Button>
                  <Button size="sm" variant="destructive" onClick={() => setConfirm('delete')}>
                    <Trash2 className="h-4 w-4" /> Eliminar
                  </Button>
                </>
              )}
              {!product.isActive && suppliers.length > 0 && access.canModify && (
                <Button size="sm" variant="success" onClick={() => setConfirm('activate')}>
                  <Power className="h-4 w-4" /> Activar
                </Button>
              )}
            </div>
          )}
        </div>
      </AccordionContent>
      {drawer && <AddBarcodeDrawer product={product} onClose={() => setDrawer(false)} />}
      <ConfirmDialog
        open={confirm !== null}
        onOpenChange={(open) => !open && !busy && setConfirm(null)}
        title={confirm === 'delete' ? 'Eliminar producto' : confirm === 'deactivate' ? 'Desactivar producto' : 'Activar producto'}
        description={
          confirm === 'delete' ? (
            <>
              ¿Estás seguro de que quieres eliminar permanentemente al producto {product.title}?<br />
              <strong>Esta acción no se puede deshacer.</strong> El producto será eliminado completamente del sistema.
            </>
          ) : confirm === 'deactivate' ? (
            <>
              ¿Estás seguro de que quieres desactivar al producto {product.title}?<br />
              El producto no se mostrará en el catálogo pero se mantendrá en el sistema y podrás reactivarlo cuando quieras.
            </>
          ) : (
            <>
              ¿Estás seguro de que quieres activar el producto {product.title}?<br />
              El producto se mostrará en el catálogo y estará disponible para ventas.
            </>
          )
        }
        confirmText={confirm === 'delete' ? 'Eliminar' : confirm === 'deactivate' ? 'Desactivar' : 'Activar'}
        confirmVariant={confirm === 'delete' ? 'destructive' : 'default'}
        loading={busy}
        onConfirm={() => confirm && void confirmAction(confirm)}
      />
      <ConfirmDialog
        open={deleting !== null}
        onOpenChange={(open) => !open && !busy && setDeleting(null)}
        title="Eliminar código"
        description={`¿Estás seguro de que quieres eliminar el código ${deleting?.barcode.barcode ?? ''}?`}
        confirmText="Eliminar"
        confirmVariant="destructive"
        loading={busy}
        onConfirm={() => void confirmDelete()}
      />
    </AccordionItem>
  );
}
