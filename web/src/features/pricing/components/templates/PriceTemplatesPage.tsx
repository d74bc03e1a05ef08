// "/precios/plantillas": the business's price templates, searched by name in
// the page, each card opening its cost chain and selling prices.

import { Plus, Trash2 } from 'lucide-react';
import { useState } from 'react';
import { useQueryClient } from '@tanstack/react-query';
import { useNavigate } from 'react-router';
import { useAccess } from '@/app/access/use-access';
import { failureDescription } from '@/lib/errors/error-text';
import { formatMoney } from '@/lib/format/money';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { queryKeys } from '@/lib/query-keys';
import { deletePriceTemplate, usePriceTemplates, type PriceTemplateRecord } from '@/services/pricing/price-templates';
import { MessageAlert } from '@/ui/alert';
import { Button } from '@/ui/button';
import { Accordion, AccordionContent, AccordionItem, AccordionTrigger } from '@/ui/cards';
import { ConfirmDialog } from '@/ui/confirm-dialog';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { Input } from '@/ui/input';
import { ListPager } from '@/ui/ListPager';
import { percentText } from '@/features/pricing/editor/percent-text';
import { EmptyFace } from '@/ui/ResultFaces';
import { toast } from '@/lib/toast/toast-queue';
import { templateFigures, templatesNamed } from '../../logic/template-figures';
import { TemplateChain } from './TemplateChain';
import { destinations } from '@/lib/destinations';

export const templatesPath = destinations.preciosPlantillas.href();
const accessKey = destinations.precios.key;

const info =
  'Las plantillas de precios te permiten definir y guardar reglas de precios complejas para aplicarlas fácilmente a múltiples productos. En lugar de configurar manualmente cada precio, puedes crear una plantilla con todos los cálculos necesarios (descuentos, impuestos, costos base, etc.) y aplicarla en un solo paso.';

function DeleteTemplate({ template }: { template: PriceTemplateRecord }) {
  const queryClient = useQueryClient();
  const [open, setOpen] = useState(false);
  const [busy, setBusy] = useState(false);
  const remove = useSingleFlight(async () => {
    setBusy(true);
    try {
      await deletePriceTemplate(template.id);
      toast({ title: 'Template eliminado', description: `El template ${template.name} ha sido eliminado correctamente!`, variant: 'success', duration: 5000 });
      setOpen(false);
      await queryClient.refetchQueries({ queryKey: [queryKeys.templates] });
    } catch (error) {
      toast({ title: 'Error!', description: failureDescription('Ocurrió un error al eliminar el template. Por favor, intente nuevamente.', error), variant: 'destructive' });
    } finally {
      setBusy(false);
    }
  });
  return (
    <>
      <Button variant="destructive" size="sm" onClick={() => setOpen(true)} disabled={busy}>
        <Trash2 className="h-4 w-4" aria-hidden />
        Eliminar template
      </Button>
      <ConfirmDialog
        open={open}
        onOpenChange={setOpen}
        title="Eliminar template"
        description={`¿Estás seguro de que quieres eliminar el template ${template.name}?`}
        confirmText="Eliminar template"
        confirmVariant="destructive"
        loading={busy}
        onConfirm={() => void remove()}
      />
    </>
  );
}

function TemplateCard({ template, canModify }: { template: PriceTemplateRecord; canModify: boolean }) {
  const figures = templateFigures(template);
  return (
    <AccordionItem value={template.id} data-testid="price-template" className="rounded-lg border border-slate-200 bg-white px-4 dark:border-slate-800 dark:bg-slate-950">
      <AccordionTrigger>
        <span className="text-base font-semibold">{template.name}</span>
      </AccordionTrigger>
      <AccordionContent className="grid gap-4 md:grid-cols-[1fr_19rem]">
        <TemplateChain figures={figures} />
        <aside className="grid content-start gap-2 rounded-md bg-slate-50 p-3 text-sm dark:bg-slate-900">
          <h4 className="font-medium">Precios de venta:</h4>
          <div className="flex justify-between gap-2">
            <span>
              Precio minorista <span className="text-slate-500">(ganancia {percentText(template.profitMargin)}%)</span>
            </span>
            <span className="whitespace-nowrap font-semibold tabular-nums" data-testid="template-retail">{formatMoney(figures.retailPrice)}</span>
          </div>
          <div className="flex justify-between gap-2">
            <span>
              Precio mayorista <span className="text-slate-500">(ganancia {percentText(template.wholesalerProfitMargin)}%)</span>
            </span>
            <span className="whitespace-nowrap font-semibold tabular-nums" data-testid="template-wholesale">{formatMoney(figures.wholesalePrice)}</span>
          </div>
          {canModify && (
            <div className="pt-2">
              <DeleteTemplate template={template} />
            </div>
          )}
        </aside>
      </AccordionContent>
    </AccordionItem>
  );
}

export function PriceTemplatesPage() {
  const navigate = useNavigate();
  const { canModify } = useAccess(accessKey);
  const [search, setSearch] = useState('');
  const list = usePriceTemplates();
  const shown = templatesNamed(list.items, search);
  const create = () => navigate(`${templatesPath}/crear`);
  let body;
  if (list.query.isError) body = <MessageAlert message="Hubo un error al cargar las plantillas de precios. Por favor, intente nuevamente más tarde." />;
  else if (list.query.isLoading) body = <SpinnerBox />;
  else if (list.items.length === 0)
    body = <EmptyFace title="No hay plantillas de precios" text="Crea plantillas para aplicar reglas de precios fácilmente" action={canModify && <Button onClick={create}>Crear plantilla</Button>} />;
  else
    body = (
      <>
        {shown.length === 0 ? (
          <EmptyFace title="No se encontraron plantillas" text={`No encontramos plantillas que coincidan con "${search.trim()}".`} />
        ) : (
          <Accordion type="multiple" className="grid gap-2">
            {shown.map((template) => (
              <TemplateCard key={template.id} template={template} canModify={canModify} />
            ))}
          </Accordion>
        )}
        {list.totalPages > 1 && <ListPager pagination={list} />}
      </>
    );
  return (
    <div className="mx-auto grid max-w-5xl gap-4 p-6">
      <Breadcrumbs items={[{ name: 'Home', path: '/' }, { name: 'Plantillas de precios', path: templatesPath }]} />
      <PageHeader
        title="Plantillas de precios"
        infoTitle="Plantillas de precios"
        infoBody={info}
        actions={canModify && (
          <Button onClick={create}>
            <Plus className="h-4 w-4" aria-hidden />
            Crear plantilla
          </Button>
        )}
      />
      <Input kind="search" className="max-w-md" placeholder="Buscar una plantilla..." aria-label="Buscar una plantilla..." value={search} onChange={(event) => setSearch(event.target.value)} onClear={() => setSearch('')} />
      {body}
    </div>
  );
}
